#pragma once
#include <string>

#include "tests/support/picture_fixtures.h"

// Plain libjpeg decode without quantisation: samples top row first.
Bytes DecodeJpegSamples(const std::string& path, int* width, int* height, int* components);
