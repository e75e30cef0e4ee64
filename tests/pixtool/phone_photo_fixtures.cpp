/*
 * Supplies the photos for pixtool's tests: some read ready-made from the source tree, others
 * assembled as WebP files byte by byte around pixels that libwebp encodes. Lossy and LosslessRgba
 * each yield a named chunk, which WebpFile puts behind a VP8X header in the order given.
 * PixtoolWith instead prepares a folder to run the program from.
 */
#include "tests/pixtool/phone_photo_fixtures.h"

#include <webp/encode.h>

#include "tests/support/wine_paths.h"

Bytes PhonePhoto(const std::string& name) { return ReadFileBytes(SourcePath("tests/pixtool/phone_photos/" + name)); }

Bytes WebpFile(int width, int height, bool alpha, const std::vector<WebpChunk>& chunks) {
    const auto le32 = [](Bytes* b, size_t v) {
        for (int i = 0; i < 4; ++i) b->push_back(static_cast<BYTE>(v >> (8 * i)));
    };
    Bytes body = {'W', 'E', 'B', 'P', 'V', 'P', '8', 'X'};
    le32(&body, 10);
    // Alpha is the caller's word, while the profile and EXIF bits follow from the chunks given. No
    // animation bit is set here.
    BYTE flags = alpha ? 0x10 : 0;
    for (const auto& chunk : chunks) {
        if (chunk.first == "ICCP") flags |= 0x20;
        if (chunk.first == "EXIF") flags |= 0x08;
    }
    body.insert(body.end(), {flags, 0, 0, 0});
    // VP8X stores each side less one in three little-endian bytes: 64×48 becomes 63, 0, 0, 47, 0,
    // 0.
    for (int side : {width - 1, height - 1}) body.insert(body.end(), {BYTE(side), BYTE(side >> 8), BYTE(side >> 16)});
    for (const auto& chunk : chunks) {
        body.insert(body.end(), chunk.first.begin(), chunk.first.end());
        le32(&body, chunk.second.size());
        body.insert(body.end(), chunk.second.begin(), chunk.second.end());
        // RIFF chunks start at even offsets; the padding byte is not counted in the size written
        // above.
        if (chunk.second.size() & 1) body.push_back(0);
    }
    Bytes file = {'R', 'I', 'F', 'F'};
    le32(&file, body.size());
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

namespace {
// The VP8 or VP8L chunk of a simple WebP file that libwebp encoded.
WebpChunk PictureChunk(const BYTE* encoded, size_t size) {
    // Twelve bytes of RIFF header come first, then the name and a four-byte size, so the payload
    // starts at 20.
    const std::string fourcc(reinterpret_cast<const char*>(encoded + 12), 4);
    return {fourcc, Bytes(encoded + 20, encoded + size)};
}
}

WebpChunk Lossy(const RgbPicture& picture) {
    uint8_t* encoded = nullptr;
    const size_t size = WebPEncodeRGB(picture.rgb.data(), picture.width, picture.height, picture.width * 3, 95, &encoded);
    auto chunk = PictureChunk(encoded, size);
    WebPFree(encoded);
    return chunk;
}

WebpChunk LosslessRgba(int width, int height, const Bytes& rgba) {
    uint8_t* encoded = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &encoded);
    auto chunk = PictureChunk(encoded, size);
    WebPFree(encoded);
    return chunk;
}

// A folder already there keeps its other files, and the copies replace those of the same name.
std::string PixtoolWith(const std::string& folder, const std::vector<std::string>& dlls) {
    ::CreateDirectoryA(folder.c_str(), nullptr);
    ::CopyFileA(BinaryPath("tools/pixtool.exe").c_str(), (folder + "\\pixtool.exe").c_str(), FALSE);
    for (const std::string& dll : dlls)
        ::CopyFileA(BinaryPath("tools/" + dll).c_str(), (folder + "\\" + dll).c_str(), FALSE);
    return folder + "\\pixtool.exe";
}
