#include "saver/imagelib/picture_resize.h"

#include <new>

#include "saver/imagelib/row_resizer.h"

BOOL ResizeTrueColourPicture(CImageImpl& picture, PictureSize size) {
    if (picture.bitsPerPixel != 24 || !picture.imageBits || size.width <= 0 || size.height <= 0) return FALSE;
    CImageImpl resized;
    if (resized.Create(size.width, size.height, 24, -1) == 0) return FALSE;
    try {
        // Both pictures are bottom-up: the top rows are the last in memory.
        RowResizer resizer({picture.imageWidth, picture.imageHeight}, size,
                           resized.imageBits + static_cast<ptrdiff_t>(size.height - 1) * resized.rowBytes,
                           -static_cast<ptrdiff_t>(resized.rowBytes));
        for (int y = picture.imageHeight - 1; y >= 0; --y)
            resizer.AddRow(picture.imageBits + static_cast<ptrdiff_t>(y) * picture.rowBytes);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    picture.MovePictureFrom(resized);
    return TRUE;
}
