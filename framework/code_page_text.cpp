#include "framework/code_page_text.h"

#include <windows.h>

#include <cstdlib>

namespace {
std::wstring Wide(const std::string& text) {
    if (text.empty()) return std::wstring();
    const int size = static_cast<int>(text.size());
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, &wide[0], length);
    return wide;
}

std::string Narrow(const wchar_t* wide, size_t length) {
    if (length == 0) return std::string();
    const int size = static_cast<int>(length);
    const int bytes = ::WideCharToMultiByte(CP_ACP, 0, wide, size, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return std::string();
    std::string text(static_cast<size_t>(bytes), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide, size, &text[0], bytes, nullptr, nullptr);
    return text;
}

bool IsHighSurrogate(wchar_t ch) { return ch >= 0xD800 && ch <= 0xDBFF; }

// The code page the system gives programs that declare none.
UINT SystemAnsiCodePage() {
    char number[8] = "";
    if (!::GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE, number, sizeof(number))) return 0;
    return static_cast<UINT>(std::strtoul(number, nullptr, 10));
}
}

std::string FoldCase(const std::string& text) {
    std::wstring wide = Wide(text);
    // Bytes the code page cannot read stay as they are.
    if (wide.empty()) return text;
    ::CharLowerBuffW(&wide[0], static_cast<DWORD>(wide.size()));
    return Narrow(wide.data(), wide.size());
}

size_t CharacterCount(const std::string& text) {
    const std::wstring wide = Wide(text);
    return wide.empty() ? text.size() : wide.size();
}

std::string LeftCharacters(const std::string& text, size_t count) {
    const std::wstring wide = Wide(text);
    if (wide.empty()) return text.substr(0, count);
    if (wide.size() <= count) return text;
    // The two halves of a character beyond the basic plane stay together.
    if (count > 0 && IsHighSurrogate(wide[count - 1])) --count;
    return Narrow(wide.data(), count);
}

std::string FromLegacyCodePage(const std::string& text) {
    if (text.empty() || ::GetACP() != CP_UTF8) return text;
    const int size = static_cast<int>(text.size());
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0) > 0) return text;
    const UINT legacy = SystemAnsiCodePage();
    if (legacy == 0 || legacy == CP_UTF8) return text;
    const int length = ::MultiByteToWideChar(legacy, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return text;
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(legacy, 0, text.data(), size, &wide[0], length);
    return Narrow(wide.data(), wide.size());
}
