/*
 * Holds the console window open until a key goes down, but only when this process is the sole one
 * attached to the console and standard input is a console.
 */
#include "tools/pixtool/console_pause.h"

#include <windows.h>

#include <cstdio>

void PauseIfOwnConsole() {
    DWORD processes[2];
    // Two slots are enough: a shell on the same console makes the count at least 2, and having no
    // console makes it 0.
    if (::GetConsoleProcessList(processes, 2) != 1) return;
    HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    if (!::GetConsoleMode(input, &mode)) return;
    std::printf("Press any key to close this window.\n");
    std::fflush(stdout);
    ::FlushConsoleInputBuffer(input);
    INPUT_RECORD record;
    DWORD read = 0;
    while (::ReadConsoleInputA(input, &record, 1, &read) && read == 1)
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) break;
}
