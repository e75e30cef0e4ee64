#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "saver/core/picture_geometry.h"
#include "tools/photos/pixels/colour_profile.h"
#include "tools/photos/pixels/decoded_photo.h"
#include "tools/photos/pixels/rgb_picture.h"

// How a picture is made for the screen.
struct PictureRequest {
    PictureSize box;         // the picture is made to fit inside, never enlarged
    int quality;             // JPEG quality, 1 to 100
    COLORREF background;     // transparent pixels are laid over it
    std::string record;      // comment stored in the picture (what it was made from)
    int tileThreads = kTileThreadsPerProcessor;  // for a tiled picture's tiles, as DecodeRequest's
};

// A made picture: the JPEG stream that follows the picture file's header.
struct ScreenPicture {
    std::vector<BYTE> jpeg;
    int width = 0;
    int height = 0;
    // Damaged parts that were passed over (the picture is made all the same).
    std::vector<std::string> notices;
};

// Makes screen pictures one after another. It keeps its pixel buffers from one picture to
// the next: taking megabytes of fresh memory for each picture costs page faults that take
// about as long as decoding it.
class ScreenPictureMaker {
public:
    // Makes the upright, sRGB, screen-sized picture of a source file whose bytes are `bytes`
    // (GIF and BMP files are read again from `path` by the saver's readers). False with the
    // reason in `error` when the file is no picture or cannot be read.
    bool Make(const std::string& path, const std::vector<BYTE>& bytes, const PictureRequest& request,
              ScreenPicture* picture, std::string* error);
    // The same picture before it is encoded, fitted to the request's box: upright, sRGB,
    // transparent parts over its background, with the notices of damaged parts passed over.
    // Null with the reason in `error`. The picture is the maker's until it makes the next.
    const RgbPicture* MakeUpright(const std::string& path, const std::vector<BYTE>& bytes, const DecodeRequest& request,
                                  std::vector<std::string>* notices, std::string* error);

private:
    const RgbPicture* UprightOrThrow(const std::string& path, const std::vector<BYTE>& bytes,
                                     const DecodeRequest& request, std::vector<std::string>* notices,
                                     std::string* error);
    bool MakeOrThrow(const std::string& path, const std::vector<BYTE>& bytes, const PictureRequest& request,
                     ScreenPicture* made, std::string* error);

    SrgbConverter m_toSrgb;
    RgbPicture m_resized;  // in stored orientation
    RgbPicture m_upright;  // for photos stored turned
};
