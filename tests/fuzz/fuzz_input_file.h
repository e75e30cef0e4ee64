#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The readers take a path, so each fuzz input is written to a scratch file of this
// process whose name ends in `extension` (the JPEG reader looks at the name).
std::string WriteFuzzInput(const uint8_t* data, size_t size, const char* extension);
// A path of this process's scratch folder ending in `suffix`, removed when the process ends.
std::string ScratchPath(const char* suffix);
