#pragma once
#include <string>
#include <vector>

// Lines of fields separated by tabs, as the photo import writes its progress, its record and
// its worker's lines: paths and texts hold any character but tab and line breaks.

// The fields of a line: one more than its tabs (an empty line is one empty field).
std::vector<std::string> SplitTabFields(const std::string& line);
// A text as one field: tabs and line breaks become spaces.
std::string AsTabField(std::string text);
// A decimal number of digits alone, at most `limit`; false for anything else.
bool ParseDecimal(const std::string& text, unsigned long long limit, unsigned long long* value);
