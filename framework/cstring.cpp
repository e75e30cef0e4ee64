/*
 * Implements the searching, slicing, formatting and buffer access of the string on top of
 * std::string. Slices clamp their arguments instead of failing, and searches turn npos into -1. A
 * caller that writes through GetBuffer must call ReleaseBuffer afterwards, because until then the
 * length still counts the padding.
 */
#include "framework/cstring.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
char AsciiUpper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
char AsciiLower(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }
}

int CString::CompareNoCase(const char* text) const {
    const char* a = m_text.c_str();
    const char* b = text ? text : "";
    for (;; ++a, ++b) {
        // Comparing as unsigned puts bytes above 127 after ASCII.
        const unsigned char ca = static_cast<unsigned char>(AsciiUpper(*a));
        const unsigned char cb = static_cast<unsigned char>(AsciiUpper(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

CString CString::Left(int count) const {
    if (count <= 0) return CString();
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // A negative start moves to 0 without shortening count: Mid(-2, 3) of "abcde" is "abc".
    if (first < 0) first = 0;
    if (first >= GetLength() || count <= 0) return CString();
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    const size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* text, int start) const {
    // Unlike the character search, start may equal the length, where an empty text is still found.
    if (!text || start < 0 || start > GetLength()) return -1;
    const size_t at = m_text.find(text, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    const size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

void CString::MakeLower() { for (char& ch : m_text) ch = AsciiLower(ch); }

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // real pass.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (needed < 0) {
        m_text.clear();
    } else {
        // Formatting into a separate buffer lets an argument point at this string's own text,
        // which is replaced only afterwards.
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        m_text.assign(buffer.data(), static_cast<size_t>(needed));
    }
    va_end(args);
}

BOOL CString::LoadString(UINT id) {
    // String resources are at most 4097 characters; LoadStringA cuts longer ones.
    char buffer[4098];
    const int length = ::LoadStringA(::GetModuleHandleA(nullptr), id, buffer, sizeof(buffer));
    m_text.assign(buffer, length > 0 ? static_cast<size_t>(length) : 0);
    return length > 0;
}

char* CString::GetBuffer(int minLength) {
    // Only grows, so existing text longer than minLength stays in place.
    if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength));
    return &m_text[0];
}

void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) newLength = static_cast<int>(std::strlen(m_text.c_str()));
    // Clamping means a release can shorten the string but not pad it.
    if (newLength > GetLength()) newLength = GetLength();
    m_text.resize(static_cast<size_t>(newLength));
}
