#pragma once
#include <string>

// Text in the program's code page (UTF-8 where the system honours the manifest), taken as
// characters rather than bytes: a character may be several bytes, and no cut may split one.

// Letter case folded as the system lowers it, character by character, so that two names that
// differ only in case fold alike in any script ("Łukasz" and "ŁUKASZ").
std::string FoldCase(const std::string& text);
// How many characters the text holds (a character beyond the basic plane counts as two).
size_t CharacterCount(const std::string& text);
// The first `count` characters of the text, never a part of one.
std::string LeftCharacters(const std::string& text, size_t count);
// Text that an earlier build wrote in the system's own ANSI code page ("Caf\xe9"), in the
// program's; unchanged when it already reads as the program's code page.
std::string FromLegacyCodePage(const std::string& text);
