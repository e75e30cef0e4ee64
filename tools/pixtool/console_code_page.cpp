#include "tools/pixtool/console_code_page.h"

namespace {
bool WritesToConsole() {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) ||
           ::GetConsoleMode(::GetStdHandle(STD_ERROR_HANDLE), &mode);
}
}

ConsoleUtf8Output::ConsoleUtf8Output() {
    if (!WritesToConsole()) return;
    const UINT current = ::GetConsoleOutputCP();
    if (current == CP_UTF8 || !::SetConsoleOutputCP(CP_UTF8)) return;
    m_previous = current;
}

ConsoleUtf8Output::~ConsoleUtf8Output() {
    if (m_previous != 0) ::SetConsoleOutputCP(m_previous);
}
