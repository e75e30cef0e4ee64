// sheetbench: times the Files page's list operations in a running configuration sheet (the
// saver started with /c), from another process as a user's clicks reach it:
//   sheetbench FOLDER NAME   removes the first half with Remove Selected Files, applies,
//                            adds FOLDER\NAME with Add File, removes all, applies, cancels.
// Prints the milliseconds of each step on one line.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/timing.h"
#include "framework/product_identity.h"
#include "saver/resources/config_ids.h"

namespace {
constexpr int kApply = 0x3021;
constexpr int kOpenFileNameField = 0x47c;

HWND Descendant(HWND parent, int id) {
    struct Search {
        int id;
        HWND found;
    } search = {id, nullptr};
    ::EnumChildWindows(
        parent,
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (::GetDlgCtrlID(window) != s->id) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A dialog of the sheet's process other than the sheet: the Open dialog or a message box.
HWND WaitForDialog(HWND sheet) {
    DWORD process = 0;
    ::GetWindowThreadProcessId(sheet, &process);
    for (int i = 0; i < 3000; ++i) {
        struct Search {
            DWORD process;
            HWND sheet;
            HWND found;
        } search = {process, sheet, nullptr};
        ::EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD owner = 0;
                ::GetWindowThreadProcessId(window, &owner);
                char kind[32] = {};
                ::GetClassNameA(window, kind, sizeof(kind));
                if (owner != s->process || window == s->sheet || !::IsWindowVisible(window) ||
                    std::string(kind) != "#32770")
                    return TRUE;
                s->found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found) return search.found;
        ::Sleep(5);
    }
    return nullptr;
}

LRESULT Count(HWND list) { return ::SendMessageA(list, LB_GETCOUNT, 0, 0); }

void Click(HWND button) { ::SendMessageA(button, BM_CLICK, 0, 0); }
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sheetbench FOLDER NAME\n");
        return 2;
    }
    HWND sheet = nullptr;
    for (int i = 0; i < 6000 && !sheet; ++i, ::Sleep(10)) sheet = ::FindWindowA(nullptr, kProductTitle);
    HWND list = sheet ? Descendant(sheet, IDC_FILE_LIST) : nullptr;
    if (!list) return 1;
    const LRESULT count = Count(list);

    // The first half, selected in one go as a shift-click does.
    if (count >= 2) ::SendMessageA(list, LB_SELITEMRANGEEX, 0, count / 2 - 1);
    double start = NowMilliseconds();
    Click(Descendant(sheet, IDC_REMOVE_SELECTED));
    const double removeHalf = NowMilliseconds() - start;

    start = NowMilliseconds();
    Click(Descendant(sheet, kApply));
    const double apply = NowMilliseconds() - start;

    const LRESULT before = Count(list);
    start = NowMilliseconds();
    ::PostMessageA(Descendant(sheet, IDC_ADD_FILE), BM_CLICK, 0, 0);
    HWND open = WaitForDialog(sheet);
    const double dialogUp = NowMilliseconds() - start;
    if (!open) return 1;
    const std::string path = std::string(argv[1]) + "\\" + argv[2];
    ::SendMessageA(::GetDlgItem(open, kOpenFileNameField), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    start = NowMilliseconds();
    ::PostMessageA(open, WM_COMMAND, IDOK, 0);
    while (Count(list) == before && NowMilliseconds() - start < 60000) ::Sleep(1);
    const double addFile = NowMilliseconds() - start;

    start = NowMilliseconds();
    ::PostMessageA(Descendant(sheet, IDC_REMOVE_ALL), BM_CLICK, 0, 0);
    HWND question = WaitForDialog(sheet);
    const double questionUp = NowMilliseconds() - start;
    if (!question) return 1;
    start = NowMilliseconds();
    ::PostMessageA(question, WM_COMMAND, IDYES, 0);
    while (Count(list) != 0 && NowMilliseconds() - start < 60000) ::Sleep(1);
    const double removeAll = NowMilliseconds() - start;

    ::PostMessageA(sheet, WM_COMMAND, IDCANCEL, 0);
    std::printf("%7ld entries: Remove Selected (half) %7.1f ms, Apply %7.1f ms, Add File %7.1f ms (+ dialog up %.1f),"
                " Remove All %7.1f ms (+ question up %.1f)\n",
                static_cast<long>(count), removeHalf, apply, addFile, dialogUp, removeAll, questionUp);
    return 0;
}
