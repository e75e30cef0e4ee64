#include "tools/photos/system/path_case.h"

#include <algorithm>
#include <cctype>

std::string FoldCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
