/*
 * Makes image data for decoder tests: GIF code streams in memory, JPEG files on disk and the
 * samples to fill them. EncodeGifImageData chooses the codes and GifCodeStream packs them, so a
 * test can also give the packer codes of its own. TestPhotoSamples returns three components per
 * pixel, the layout WriteTestJpeg takes with `components` 3.
 */
#include "tests/support/picture_fixtures.h"

#include <cstdio>

#include <jpeglib.h>

#include "tests/support/wine_paths.h"

Bytes GifCodeStream(int minCodeSize, const std::vector<std::pair<int, int>>& codes) {
    Bytes packed;
    unsigned bits = 0;
    int bitCount = 0;
    for (const auto& code : codes) {
        // New codes go in above the bits still waiting. The 3-bit codes 4, 1 and 5 add up to 4 + 8
        // + 320 = 0x14C: byte 0x4C leaves in the loop and the ninth bit becomes a last byte 0x01.
        bits |= static_cast<unsigned>(code.first) << bitCount;
        bitCount += code.second;
        while (bitCount >= 8) {
            packed.push_back(static_cast<BYTE>(bits));
            bits >>= 8;
            bitCount -= 8;
        }
    }
    if (bitCount > 0) packed.push_back(static_cast<BYTE>(bits));
    Bytes data{static_cast<BYTE>(minCodeSize)};
    // A sub-block's length is one byte, so it holds at most 255; length 0 is kept for the
    // terminator.
    for (size_t at = 0; at < packed.size(); at += 255) {
        const size_t length = packed.size() - at < 255 ? packed.size() - at : 255;
        data.push_back(static_cast<BYTE>(length));
        data.insert(data.end(), packed.begin() + static_cast<long>(at), packed.begin() + static_cast<long>(at + length));
    }
    data.push_back(0);
    return data;
}

Bytes EncodeGifImageData(const Bytes& pixels, int minCodeSize) {
    const int clearCode = 1 << minCodeSize;
    const int codeSize = minCodeSize + 1;
    // How many literals fit before a decoder would widen its codes: 8 - 6 = 2 for `minCodeSize` 2,
    // 512 - 258 = 254 for 8. The size must be at least 2, as 1 gives 0 and the modulo below
    // divides by it. Pixels must be below `clearCode`.
    const int literalsPerClear = (1 << codeSize) - (clearCode + 2);
    std::vector<std::pair<int, int>> codes;
    for (size_t i = 0; i < pixels.size(); ++i) {
        if (i % literalsPerClear == 0) codes.push_back({clearCode, codeSize});
        codes.push_back({pixels[i], codeSize});
    }
    codes.push_back({clearCode + 1, codeSize});
    return GifCodeStream(minCodeSize, codes);
}

void WriteTestJpeg(const std::string& path, int width, int height, int components, const Bytes& samples, int quality,
                   bool progressive) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    FILE* file = std::fopen(path.c_str(), "wb");
    // libjpeg writes through `file` until jpeg_finish_compress, so the file is closed only after
    // that.
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : (components == 4 ? JCS_CMYK : JCS_RGB);
    // Resets the parameters according to the input colour space, so the quality and the
    // progressive scans have to be set after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(&samples[static_cast<size_t>(cinfo.next_scanline) * width * components]);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

Bytes TestPhotoSamples(int width, int height) {
    Bytes samples;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Red rises to the right and green downwards, while blue switches between 40 and 200
            // in squares of 8 pixels. The picture thus has both smooth and sharp parts, and a turn
            // or mirror shows.
            samples.push_back(static_cast<BYTE>(x * 255 / width));
            samples.push_back(static_cast<BYTE>(y * 255 / height));
            samples.push_back(static_cast<BYTE>(((x / 8 + y / 8) % 2) ? 200 : 40));
        }
    return samples;
}

std::string TestFolder(const std::string& name) { return ScratchDir("imagelib-" + name); }
