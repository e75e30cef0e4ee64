#pragma once
#include <string>

#include "tools/photos/heif/heif_functions.h"

// The functions of libheif that pixtool's reader uses. libheif ships as a DLL beside
// pixtool.exe that a user may replace, and it is loaded only when the first HEIF or AVIF
// file is met, so that pixtool works for every other format without it.
struct HeifApi {
    PIX_HEIF_API_FUNCTIONS(PIX_HEIF_POINTER)
    PIX_HEIF_INFO_FUNCTIONS(PIX_HEIF_POINTER)
};

// libheif's functions, loaded once for the whole process (any thread may ask first); null
// with the reason, naming the DLL that is missing or unusable, in `error`.
const HeifApi* LoadHeifApi(std::string* error);
