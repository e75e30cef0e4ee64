#pragma once
#include <string>

#include "saver/slideshow/show_wnd.h"
#include "tests/slideshow/saver_app_fixture.h"
#include "tests/support/screen.h"

// Slideshow windows on the test display, in the test process, with settings from the
// registry. Windows the test creates are destroyed after it.
class ShowWindowTest : public SaverAppTest {
protected:
    static constexpr COLORREF kBack = RGB(0, 64, 128);

    ShowWindowTest();
    ~ShowWindowTest() override;

    // A picture made by the build (make_pictures.sh).
    static std::string Picture(const char* name);
    // Settings every window test starts from: instant changes, no ticker, pictures centred
    // and not changing, background kBack.
    static void WriteQuietSettings();

    // A preview child of a 152 x 112 window, as the Display control panel gives it.
    CShowWnd* CreatePreview();
    // A window covering the screen, as the full-screen run has it.
    CShowWnd* CreateScreenSized();

    // Destroys the windows the test made (the preview through its parent).
    void CloseWindows();
    // Pumps messages for the time given, so the window erases, paints and runs timers.
    static void Run(DWORD milliseconds);
    PixelCapture Capture(const CShowWnd* window) const;

    HWND m_parent = nullptr;
    CShowWnd* m_window = nullptr;
};

// Colours within a tolerance: JPEG and the reduction to a palette move them a little.
bool Near(COLORREF actual, COLORREF expected, int tolerance = 40);

// The extent of pure red (the status box) on one row: first and last column, or -1.
struct RedSpan {
    int first;
    int last;
};
RedSpan RedSpanOnRow(const PixelCapture& pixels, int row);
