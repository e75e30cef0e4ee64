#include "tests/imagelib/reference_decoders.h"

#include <cstdio>

#include <jpeglib.h>

Bytes DecodeJpegSamples(const std::string& path, int* width, int* height, int* components) {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    FILE* file = std::fopen(path.c_str(), "rb");
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    jpeg_start_decompress(&cinfo);
    *width = static_cast<int>(cinfo.output_width);
    *height = static_cast<int>(cinfo.output_height);
    *components = cinfo.output_components;
    Bytes samples(static_cast<size_t>(*width) * *height * *components);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = &samples[static_cast<size_t>(cinfo.output_scanline) * *width * *components];
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return samples;
}

Bytes QuantisedJpegColourMap(const std::string& path, int colours) {
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_decompress(&cinfo);
    FILE* file = std::fopen(path.c_str(), "rb");
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = colours;
    jpeg_start_decompress(&cinfo);
    Bytes row(cinfo.output_width);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW rows = row.data();
        jpeg_read_scanlines(&cinfo, &rows, 1);
    }
    Bytes map;
    for (int i = 0; i < cinfo.actual_number_of_colors; ++i)
        for (int channel = 0; channel < 3; ++channel) map.push_back(cinfo.colormap[channel][i]);
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return map;
}
