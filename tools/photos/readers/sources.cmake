# A photo's format told by its content and the reader it goes to: JPEG, PNG, WebP, HEIF and
# AVIF through heif/, GIF and BMP through the saver's own readers.
set(folder_logic jpeg_photo_reader.cpp library_photo_reader.cpp photo_decode.cpp photo_format.cpp png_photo_reader.cpp
    webp_container.cpp webp_photo_reader.cpp)
set(folder_windows)
