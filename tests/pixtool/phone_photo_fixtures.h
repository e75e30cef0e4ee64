#pragma once
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/picture_fixtures.h"
#include "tools/photos/pixels/rgb_picture.h"

// The phone photos of pixtool's tests.

// A photo made by phone_photos/make-fixtures: 64×48, quadrants or one flat colour.
Bytes PhonePhoto(const std::string& name);

// A WebP chunk: its four-letter name and its payload.
using WebpChunk = std::pair<std::string, Bytes>;
// A WebP file of the given chunks after its VP8X header, as libwebp's muxer lays them out.
Bytes WebpFile(int width, int height, bool alpha, const std::vector<WebpChunk>& chunks);
// The VP8 chunk of the picture as libwebp encodes it, lossy.
WebpChunk Lossy(const RgbPicture& picture);
// The VP8L chunk of red, green, blue, alpha pixels as libwebp encodes them, lossless.
WebpChunk LosslessRgba(int width, int height, const Bytes& rgba);

// pixtool.exe copied into a folder with only the DLLs given; the copy's path.
std::string PixtoolWith(const std::string& folder, const std::vector<std::string>& dlls);
