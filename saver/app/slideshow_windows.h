#pragma once
#include <windows.h>

class CPictureSaverApp;
class CWnd;

// The windows of the two slideshow modes; NULL (and nothing left behind) on failure.
CWnd* CreateFullScreenWindow(CPictureSaverApp& app);
CWnd* CreatePreviewWindow(CPictureSaverApp& app, HWND parent);
