/*
 * Finds another program's windows by title and button text, and presses buttons by posting
 * messages. Both searches pass a struct on the caller's stack through the LPARAM of a Win32
 * enumeration; the callback returns TRUE to go on, or FALSE once it has stored a match. Waiting is
 * polling over the top-level search, and nothing is kept between calls.
 */
#include "tools/uidriver/ui_windows.h"

namespace {
// Id of the message text in the system's message box template.
constexpr int kMessageBoxTextId = 0xFFFF;

struct TopLevelSearch {
    // Borrowed from the caller; it stays valid because EnumWindows returns only after its last
    // callback.
    const std::string* title;
    DWORD processId;
    bool messageBox;
    HWND found;
};

bool IsMessageBox(HWND window) {
    char className[32] = {};
    ::GetClassNameA(window, className, sizeof(className));
    return std::string(className) == "#32770" && ::GetDlgItem(window, kMessageBoxTextId) != nullptr;
}

BOOL CALLBACK MatchTopLevel(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<TopLevelSearch*>(lParam);
    if (!::IsWindowVisible(window)) return TRUE;
    // A processId of 0 skips the owner test.
    if (search->processId) {
        DWORD owner = 0;
        ::GetWindowThreadProcessId(window, &owner);
        if (owner != search->processId) return TRUE;
    }
    if (WindowText(window) != *search->title) return TRUE;
    if (search->messageBox != IsMessageBox(window)) return TRUE;
    search->found = window;
    return FALSE;
}

// Turns "&Save && Exit" into "Save & Exit"; a lone "&" at the end is dropped.
std::string WithoutMnemonics(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            plain += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            plain += '&';  // "&&" stands for one "&"
            ++i;
        }
    }
    return plain;
}

struct ButtonSearch {
    std::string text;
    HWND found;
};

BOOL CALLBACK MatchButton(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<ButtonSearch*>(lParam);
    char className[32] = {};
    ::GetClassNameA(window, className, sizeof(className));
    // The class name is compared without regard to letter case, the button text exactly.
    if (::lstrcmpiA(className, "Button") != 0 || WithoutMnemonics(WindowText(window)) != search->text) return TRUE;
    search->found = window;
    return FALSE;
}
}

HWND FindTopLevelWindow(const std::string& title, DWORD processId, bool messageBox) {
    TopLevelSearch search{&title, processId, messageBox, nullptr};
    ::EnumWindows(MatchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForTopLevelWindow(const std::string& title, DWORD processId, bool messageBox, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        if (HWND window = FindTopLevelWindow(title, processId, messageBox)) return window;
        // Checked after the search, so even a timeout of 0 looks once. Unsigned subtraction
        // survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32 ms.
        if (::GetTickCount() - start >= milliseconds) return nullptr;
        ::Sleep(25);
    }
}

HWND FindButton(HWND parent, const std::string& text) {
    // Stripped like the button's own text, so "&Yes" and "Yes" find the same button.
    ButtonSearch search{WithoutMnemonics(text), nullptr};
    ::EnumChildWindows(parent, MatchButton, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

BOOL PressButton(HWND parent, const std::string& text) {
    HWND button = FindButton(parent, text);
    if (!button || !::IsWindowEnabled(button)) return FALSE;
    // The notification a click sends, posted so that a handler that opens a modal window
    // does not hold the caller.
    const int id = ::GetDlgCtrlID(button);
    // TRUE means the message was queued, not that it was handled.
    return ::PostMessageA(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

std::string WindowText(HWND window) {
    // Zero-filled, so a failed read gives an empty string; text beyond 1023 bytes is cut.
    char text[1024] = {};
    ::GetWindowTextA(window, text, sizeof(text));
    return text;
}

std::string ControlText(HWND parent, int id) {
    HWND control = ::GetDlgItem(parent, id);
    // A missing control and an empty one both give an empty string.
    return control ? WindowText(control) : std::string();
}

std::string MessageBoxText(HWND box) { return ControlText(box, kMessageBoxTextId); }
