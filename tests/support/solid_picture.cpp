/*
 * Draws a one-colour image, writes it as a temporary JPEG beside the target, and packs that into
 * the picture file.
 */
#include "tests/support/solid_picture.h"

#include "saver/imagelib/image.h"
#include "tests/support/pix_pictures.h"

bool WriteSolidPicture(const std::string& path, int width, int height, COLORREF colour) {
    const std::string jpegPath = path + ".jpg";
    {
        // The block ends the image's life before its file is packed and deleted.
        CImage image(nullptr, FORMAT_BY_EXTENSION);
        if (!image.CreateImpl(jpegPath.c_str(), FORMAT_JPG) || !image.Create(width, height, 24, 2))
            return false;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetPixelRGB(x, y, GetRValue(colour), GetGValue(colour), GetBValue(colour));
        if (!image.GetImpl()->Write(jpegPath.c_str()))
            return false;
    }
    // The result is kept so that the JPEG is deleted whether or not packing worked.
    const bool packed = PackPicture(jpegPath, path);
    ::DeleteFileA(jpegPath.c_str());
    return packed;
}
