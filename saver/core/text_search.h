#pragma once
#include <cstddef>
#include <string>

// Position of the first occurrence of `pattern` in `text`, as std::string::find gives it
// (0 for an empty pattern), or std::string::npos. Skips ahead on the pattern's last
// character, so a search through a list of many paths touches few of its bytes; a text
// built to defeat the skipping falls back to a scan whose work grows only with the lengths
// of the two texts.
size_t FindFirst(const std::string& text, const std::string& pattern);
