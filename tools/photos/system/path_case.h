#pragma once
#include <string>

// Windows file names ignore letter case: the form in which two names compare equal.
std::string FoldCase(std::string text);
