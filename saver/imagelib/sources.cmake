# The whole image library is plain logic drawing to device contexts; tests/host builds all
# of it natively under the sanitizers.
set(folder_logic bmp_header.cpp bmp_reader.cpp bmp_rle.cpp bmp_writer.cpp chunked_write.cpp dib.cpp
    gif_byte_source.cpp gif_reader.cpp gif_rows.cpp image.cpp image_draw.cpp image_file.cpp image_format.cpp
    image_impl.cpp image_notice.cpp jpeg_encoder.cpp jpeg_probe.cpp jpeg_reader.cpp jpeg_support.cpp jpeg_writer.cpp lzw_decoder.cpp
    palette_utils.cpp picture_rows.cpp png_chunk_filter.cpp png_reader.cpp png_writer.cpp)
set(folder_windows)
