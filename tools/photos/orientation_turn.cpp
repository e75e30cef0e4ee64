#include "tools/photos/orientation_turn.h"

#include <cstring>

#include "tools/photos/exif_orientation.h"

namespace {
// Where the upright pixel (x, y) is stored, for a stored picture of `w` × `h`.
void StoredPosition(int orientation, int x, int y, int w, int h, int* sx, int* sy) {
    switch (orientation) {
    case 2: *sx = w - 1 - x; *sy = y; break;                  // mirrored left to right
    case 3: *sx = w - 1 - x; *sy = h - 1 - y; break;          // turned half a turn
    case 4: *sx = x; *sy = h - 1 - y; break;                  // mirrored top to bottom
    case 5: *sx = y; *sy = x; break;                          // mirrored along the main diagonal
    case 6: *sx = y; *sy = h - 1 - x; break;                  // stored a quarter turn anticlockwise
    case 7: *sx = w - 1 - y; *sy = h - 1 - x; break;          // mirrored along the other diagonal
    case 8: *sx = w - 1 - y; *sy = x; break;                  // stored a quarter turn clockwise
    default: *sx = x; *sy = y; break;
    }
}
}

RgbPicture TurnUpright(const RgbPicture& stored, int orientation) {
    if (orientation < 2 || orientation > 8) return stored;
    RgbPicture upright;
    upright.width = SwapsSides(orientation) ? stored.height : stored.width;
    upright.height = SwapsSides(orientation) ? stored.width : stored.height;
    upright.rgb.resize(stored.rgb.size());
    for (int y = 0; y < upright.height; ++y) {
        BYTE* target = upright.Row(y);
        for (int x = 0; x < upright.width; ++x) {
            int sx = 0, sy = 0;
            StoredPosition(orientation, x, y, stored.width, stored.height, &sx, &sy);
            std::memcpy(target + x * 3, stored.Row(sy) + sx * 3, 3);
        }
    }
    return upright;
}
