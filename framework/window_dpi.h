#pragma once
#include <windows.h>

// The DPI of the monitor `window` stands on, as a per-monitor aware program sees it; on
// systems without per-monitor DPI (before Windows 10), the screen's logical DPI. 96 when
// neither can be read.
int WindowDpi(HWND window);

// The DPI at which the screen's device contexts turn points into pixels (LOGPIXELSY): the
// one the system's font dialog uses for the sizes it shows.
int ScreenFontDpi();
