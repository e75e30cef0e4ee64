// uidriver: presses buttons of another program's windows for scripted runs.
//   uidriver press  TITLE BUTTON [SECONDS]  waits for a window titled TITLE, presses BUTTON
//   uidriver answer TITLE BUTTON [SECONDS]  waits for a message box titled TITLE, prints its
//                                           text and presses BUTTON
// Exit status: 0 done, 1 no such window in time, 2 no such button, 3 wrong arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tools/uidriver/ui_windows.h"

namespace {
constexpr int kDone = 0, kNoWindow = 1, kNoButton = 2, kUsage = 3;

int Usage() {
    std::fprintf(stderr, "usage: uidriver press|answer TITLE BUTTON [SECONDS]\n");
    return kUsage;
}
}

int main(int argc, char** argv) {
    if (argc < 4 || argc > 5) return Usage();
    const bool answer = std::strcmp(argv[1], "answer") == 0;
    if (!answer && std::strcmp(argv[1], "press") != 0) return Usage();
    const long seconds = argc == 5 ? std::strtol(argv[4], nullptr, 10) : 30;
    if (seconds <= 0 || seconds > 3600) return Usage();

    HWND window = WaitForTopLevelWindow(argv[2], 0, answer, static_cast<DWORD>(seconds) * 1000);
    if (!window) {
        std::fprintf(stderr, "uidriver: no %s titled \"%s\"\n", answer ? "message box" : "window", argv[2]);
        return kNoWindow;
    }
    if (answer) std::printf("%s\n", MessageBoxText(window).c_str());
    if (!PressButton(window, argv[3])) {
        std::fprintf(stderr, "uidriver: no enabled button \"%s\" in \"%s\"\n", argv[3], argv[2]);
        return kNoButton;
    }
    return kDone;
}
