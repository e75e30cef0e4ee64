#pragma once
#include <string>

// A whole number from `lowest` to `highest` written in plain digits; false otherwise.
bool ParseNumber(const std::string& text, int lowest, int highest, int* number);
// A JPEG quality, 1 to 100; false, with a message on stderr, otherwise.
bool ParseQuality(const std::string& text, int* quality);
