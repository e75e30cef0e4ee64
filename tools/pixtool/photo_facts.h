#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "tools/photos/heif/heif_api.h"

// What `pixtool info` tells of a HEIF, AVIF or WebP file from its headers.
struct PhotoFacts {
    int width = 0;        // as stored: before the crop and turn that set it upright
    int height = 0;
    int bits = 0;         // of a colour channel; 0 when the file does not say
    bool alpha = false;
    std::string kind;     // "lossy", "lossless" or "animated" for WebP; empty for HEIF
    std::string colours;  // "ICC profile", "nclx (primaries P, transfer T, matrix M)" or "no colour profile"
};

// False with the reason in `error` when the headers cannot be read.
bool ReadHeifFacts(const HeifApi& heif, const BYTE* bytes, size_t size, PhotoFacts* facts, std::string* error);
bool ReadWebpFacts(const BYTE* bytes, size_t size, PhotoFacts* facts, std::string* error);
