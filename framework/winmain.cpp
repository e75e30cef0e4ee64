#include <windows.h>

#include "framework/app.h"

// Entry point of every program built on this layer: the static application object has
// been constructed by now.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int cmdShow) {
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    app->InitApplication(instance, cmdLine, cmdShow);
    if (!app->InitInstance()) return app->ExitInstance();
    return app->Run();
}
