#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "saver/core/picture_geometry.h"

// What a reader tells of a photo before its pixel rows: their size (stored orientation,
// perhaps already scaled down while decoding) and layout, and the orientation and colour
// profile the file declares.
struct DecodedPhoto {
    int width = 0;
    int height = 0;
    int channels = 3;             // 3: red, green, blue; 4: CMYK (JPEG only)
    bool invertedCmyk = false;    // CMYK stored inverted, as Adobe's JPEG writers do
    int orientation = 1;          // EXIF orientation, 1 to 8
    std::vector<BYTE> iccProfile; // empty when the file carries none
    std::vector<std::string> notices;  // damaged parts passed over
};

// Notice for a colour profile that could not be used.
constexpr char kDamagedProfileNotice[] = "damaged colour profile ignored; colours left as stored";

// Where a reader delivers a photo: its facts once they are known, then its pixel rows, top
// row first, each photo.width × photo.channels bytes. Readers hold only a row or a few at a
// time where their format allows.
class PhotoSink {
public:
    virtual ~PhotoSink() = default;
    virtual void Begin(const DecodedPhoto& photo) = 0;
    virtual void AddRow(const BYTE* pixels) = 0;
};

// Threads for a tiled picture's tiles: one per processor.
constexpr int kTileThreadsPerProcessor = -1;

// How a reader is asked to decode: the upright picture's target size (readers that can
// decode at a smaller scale use it), the colour transparent pixels are laid over, and how
// many threads may decode the tiles of a tiled picture at once (0: the calling thread
// decodes them one after another).
struct DecodeRequest {
    PictureSize box;
    COLORREF background;
    int tileThreads = kTileThreadsPerProcessor;
};
