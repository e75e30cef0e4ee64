#include "tools/photos/making/orientation_turn.h"

#include <cstddef>

#include "tools/photos/pixels/size_box.h"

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

void TurnUpright(const RgbPicture& stored, int orientation, RgbPicture* upright) {
    const PictureSize sides = UprightSize({stored.width, stored.height}, orientation);
    upright->width = sides.width;
    upright->height = sides.height;
    upright->rgb.resize(stored.rgb.size());
    if (upright->width == 0) return;
    const ptrdiff_t storedRow = static_cast<ptrdiff_t>(stored.width) * 3;
    for (int y = 0; y < upright->height; ++y) {
        // Along an upright row the stored position moves by a fixed step.
        int sx = 0, sy = 0, nextX = 0, nextY = 0;
        StoredPosition(orientation, 0, y, stored.width, stored.height, &sx, &sy);
        StoredPosition(orientation, 1, y, stored.width, stored.height, &nextX, &nextY);
        const ptrdiff_t step = (nextY - sy) * storedRow + (nextX - sx) * 3;
        ptrdiff_t offset = sy * storedRow + static_cast<ptrdiff_t>(sx) * 3;
        BYTE* target = upright->Row(y);
        for (int x = 0; x < upright->width; ++x, offset += step, target += 3) {
            const BYTE* source = stored.rgb.data() + offset;
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
        }
    }
}
