/*
 * Reads numbers made of decimal digits alone, so signs, spaces and suffixes fail, and leaves the
 * target unchanged on failure.
 */
#include "tools/pixtool/numbers.h"

#include <cstdio>
#include <cstdlib>

bool ParseNumber(const std::string& text, int lowest, int highest, int* number) {
    // Nine digits reach at most 999999999, which fits an int, so atoi cannot overflow.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int value = std::atoi(text.c_str());
    if (value < lowest || value > highest) return false;
    *number = value;
    return true;
}

bool ParseQuality(const std::string& text, int* quality) {
    if (ParseNumber(text, 1, 100, quality)) return true;
    std::fprintf(stderr, "pixtool: --quality takes a number from 1 to 100\n");
    return false;
}
