/*
 * Converts one stored row by one of three routes: 24-bit pixels are reordered directly, indexed
 * ones go through the picture's palette, and the rest are fetched pixel by pixel.
 */
#include "saver/imagelib/picture_rows.h"

void PictureRowToRgb(const CImageImpl& image, int y, BYTE* rgb) {
    const BYTE* row = image.imageBits + static_cast<size_t>(y) * image.rowBytes;
    if (image.bitsPerPixel == 24) {
        for (int x = 0; x < image.imageWidth; ++x, row += 3, rgb += 3) {
            rgb[0] = row[2];
            rgb[1] = row[1];
            rgb[2] = row[0];
        }
        return;
    }
    if (image.imagePalette && image.bitsPerPixel <= 8) {
        // One palette read per row instead of one per pixel.
        PALETTEENTRY entries[256] = {};
        // Entries past the palette's end stay zero, so such an index comes out black.
        image.imagePalette->GetPaletteEntries(0, 256, entries);
        for (int x = 0; x < image.imageWidth; ++x, rgb += 3) {
            const PALETTEENTRY& e = entries[image.GetPixelIndex(x, y) & 0xFF];
            rgb[0] = e.peRed;
            rgb[1] = e.peGreen;
            rgb[2] = e.peBlue;
        }
        return;
    }
    // Index pictures without a palette also come here; a pixel that can't be read becomes black.
    for (int x = 0; x < image.imageWidth; ++x, rgb += 3)
        if (!image.GetPixelRGB(x, y, &rgb[0], &rgb[1], &rgb[2])) rgb[0] = rgb[1] = rgb[2] = 0;
}
