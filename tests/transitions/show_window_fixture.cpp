/*
 * Opens a real slideshow window for a test, paints on it and closes it again. ShowOnePicture has
 * to run before Open, since it writes the settings the window starts from. Open stores the handle
 * that Paint and TearDown use, so a test works with one window at a time.
 */
#include "tests/transitions/show_window_fixture.h"

#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"
#include "tests/transitions/solid_picture.h"

void ShowWindowTest::TearDown() {
    // A test may have closed the window already, so the handle can be stale here.
    if (window && ::IsWindow(window))
        ::DestroyWindow(window);
    PumpMessagesFor(50);
}

CShowWnd* ShowWindowTest::Open(const RECT& rect) {
    CShowWnd* show = new CShowWnd();
    if (!show->CreateShowWindow(WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE, rect, nullptr)) {
        delete show;
        return nullptr;
    }
    window = show->GetSafeHwnd();
    PumpMessagesFor(500);
    return show;
}

void ShowWindowTest::Paint(const RECT& rect, COLORREF colour) {
    HDC dc = ::GetDC(window);
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
    ::ReleaseDC(window, dc);
}

bool ShowWindowTest::ShowOnePicture(const char* folder, int width, int height, COLORREF colour) {
    const std::string picture = ScratchDir(folder) + "\\picture.pix";
    // The settings change only once the picture exists.
    if (!WriteSolidPicture(picture, width, height, colour))
        return false;
    WriteSaverString("Files", picture + "|");
    WriteSaverString("Current File", picture);
    WriteSaverDword("Change", 0);
    WriteSaverDword("Movement", 2);
    return true;
}
