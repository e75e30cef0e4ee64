#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// How a picture's YCbCr samples become red, green and blue: the matrix (a code of
// ITU-T H.273), its coefficients and the range, worked out as libheif does, so that a
// picture converted here matches the one libheif would have handed over.
struct YCbCrMatrix {
    int matrix = 2;
    bool fullRange = true;
    float rCr = 1.402f, gCb = -0.344136f, gCr = -0.714136f, bCb = 1.772f;  // BT.601
};

// The red, green, blue and white points (x, y each) of the picture's primaries.
struct Chromaticities {
    float red[2], green[2], blue[2], white[2];
};

// The conversion for matrix code `matrix`: codes 12 and 13 derive it from `primaries`;
// codes without coefficients of their own (2, unspecified, among them) take BT.601's.
YCbCrMatrix MatrixFor(int matrix, const Chromaticities& primaries, bool fullRange);

// A luma plane and two chroma planes, the chroma halved across (shiftX 1) and/or down
// (shiftY 1); samples of more than 8 bits are 16-bit words of the machine's byte order.
// `left` and `top` place the picture in the planes (a crop).
struct YCbCrPlanes {
    int width = 0, height = 0;
    int bits = 8;
    int shiftX = 0, shiftY = 0;
    const BYTE* plane[3] = {};
    ptrdiff_t stride[3] = {};
    int left = 0, top = 0;
};

// Converts the rows of one picture, each chroma sample standing for the luma samples it
// covers. Every read lies inside the planes their sizes describe.
class YCbCrRows {
public:
    YCbCrRows(const YCbCrPlanes& planes, const YCbCrMatrix& matrix);
    // Row `y` as red, green, blue bytes; for planes of 8 bits.
    void RowToRgb8(int y, BYTE* rgb) const;
    // Row `y` as red, green, blue words scaled to the full 16-bit range; for deeper planes.
    void RowToRgb16(int y, uint16_t* rgb) const;

private:
    // One sample of each channel at the planes' depth.
    void Pixel(unsigned luma, unsigned cb, unsigned cr, unsigned rgb[3]) const;

    YCbCrPlanes m_planes;
    YCbCrMatrix m_matrix;
    // For 8 bits: each chroma value's share of red, green and blue, each luma value's level.
    std::vector<float> m_rCr, m_gCb, m_gCr, m_bCb, m_luma;
};
