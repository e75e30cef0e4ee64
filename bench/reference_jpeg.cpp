/*
 * Decodes a JPEG into a temporary buffer that is dropped on return, leaving just the decoding to
 * be timed. The header is read before the colour settings are made, because reading it sets the
 * defaults they override.
 */
#include "bench/reference_jpeg.h"

#include <windows.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

bool DecodeLikeDjpeg(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = 128;
    jpeg_start_decompress(&cinfo);
    // Quantised output is one palette index a pixel, so 4000x3000 needs 12,000,000 bytes.
    std::vector<JSAMPLE> pixels(static_cast<size_t>(cinfo.output_width) * cinfo.output_height);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &pixels[static_cast<size_t>(cinfo.output_scanline) * cinfo.output_width];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return true;
}
