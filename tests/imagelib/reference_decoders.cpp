#include "tests/imagelib/reference_decoders.h"

#include <cstdio>

#include <jpeglib.h>

namespace {
// A JPEG file with its header read, decoded by libjpeg as djpeg would; closed at the end.
class ReferenceJpeg {
public:
    explicit ReferenceJpeg(const std::string& path) : m_file(std::fopen(path.c_str(), "rb")) {
        cinfo.err = jpeg_std_error(&m_err);
        jpeg_create_decompress(&cinfo);
        jpeg_stdio_src(&cinfo, m_file);
        jpeg_read_header(&cinfo, TRUE);
    }
    ~ReferenceJpeg() {
        jpeg_destroy_decompress(&cinfo);
        if (m_file) std::fclose(m_file);
    }
    ReferenceJpeg(const ReferenceJpeg&) = delete;
    ReferenceJpeg& operator=(const ReferenceJpeg&) = delete;

    // Decodes every row, each into `row(index)`.
    template <class RowOf>
    void ReadRows(RowOf row) {
        jpeg_start_decompress(&cinfo);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW rows = row(cinfo.output_scanline);
            jpeg_read_scanlines(&cinfo, &rows, 1);
        }
    }

    jpeg_decompress_struct cinfo;

private:
    jpeg_error_mgr m_err;
    FILE* m_file;
};
}

Bytes DecodeJpegSamples(const std::string& path, int* width, int* height, int* components) {
    ReferenceJpeg jpeg(path);
    Bytes samples;
    jpeg.ReadRows([&](JDIMENSION index) {
        if (samples.empty()) {
            *width = static_cast<int>(jpeg.cinfo.output_width);
            *height = static_cast<int>(jpeg.cinfo.output_height);
            *components = jpeg.cinfo.output_components;
            samples.resize(static_cast<size_t>(*width) * *height * *components);
        }
        return &samples[static_cast<size_t>(index) * *width * *components];
    });
    jpeg_finish_decompress(&jpeg.cinfo);
    return samples;
}

Bytes QuantisedJpegColourMap(const std::string& path, int colours) {
    ReferenceJpeg jpeg(path);
    jpeg.cinfo.quantize_colors = TRUE;
    jpeg.cinfo.desired_number_of_colors = colours;
    Bytes row;
    jpeg.ReadRows([&](JDIMENSION) {
        row.resize(jpeg.cinfo.output_width);
        return row.data();
    });
    Bytes map;
    for (int i = 0; i < jpeg.cinfo.actual_number_of_colors; ++i)
        for (int channel = 0; channel < 3; ++channel) map.push_back(jpeg.cinfo.colormap[channel][i]);
    jpeg_finish_decompress(&jpeg.cinfo);
    return map;
}
