// The host build's letter case and characters: the ASCII part of the system's, which is all
// that the names of the host tests hold.
#include "framework/code_page_text.h"

#include <algorithm>

std::string FoldCase(const std::string& text) {
    std::string folded = text;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; });
    return folded;
}

size_t CharacterCount(const std::string& text) { return text.size(); }

std::string LeftCharacters(const std::string& text, size_t count) { return text.substr(0, count); }

std::string FromLegacyCodePage(const std::string& text) { return text; }
