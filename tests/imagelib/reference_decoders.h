#pragma once
#include <string>

#include "tests/support/picture_fixtures.h"

// Plain libjpeg decode without quantisation: samples top row first.
Bytes DecodeJpegSamples(const std::string& path, int* width, int* height, int* components);
// The colour map of libjpeg's own quantisation of a colour file to `colours` colours with
// its default two-pass quantiser, as red, green, blue triplets.
Bytes QuantisedJpegColourMap(const std::string& path, int colours);
