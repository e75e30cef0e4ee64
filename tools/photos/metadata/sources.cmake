# What a photo file says of itself: EXIF (orientation, date taken), its TIFF structure, and
# the colour profile carried in JPEG or PNG segments.
set(folder_logic exif_block.cpp exif_date.cpp exif_orientation.cpp icc_segments.cpp)
set(folder_windows)
