#pragma once
#include <windows.h>

#include <vector>

// A HEIF or AVIF picture's colours as its `nclx` box describes them: the chromaticities of
// its primaries and white point, and its transfer characteristics (the code of ITU-T H.273).
struct NclxColours {
    float redX, redY, greenX, greenY, blueX, blueY, whiteX, whiteY;
    int transfer;
};

// An ICC profile for those colours, for the same conversion to sRGB as an embedded profile
// gets; empty when they are sRGB's own (or near enough to show no difference). Transfer
// characteristics without a plain curve (PQ, HLG) are taken as sRGB's curve.
std::vector<BYTE> NclxIccProfile(const NclxColours& colours);
