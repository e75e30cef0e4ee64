#include "framework/window_dpi.h"

namespace {
constexpr int kDefaultDpi = 96;

int LogicalDpi(HWND window) {
    const HDC dc = ::GetDC(window);
    if (!dc) return kDefaultDpi;
    const int dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
    ::ReleaseDC(window, dc);
    return dpi > 0 ? dpi : kDefaultDpi;
}
}  // namespace

int WindowDpi(HWND window) {
    // user32 is loaded in every program with a window; the function is looked up because
    // the program also runs on systems that lack it.
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
    if (getDpiForWindow && window) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi > 0) return static_cast<int>(dpi);
    }
    return LogicalDpi(window);
}

int ScreenFontDpi() { return LogicalDpi(nullptr); }
