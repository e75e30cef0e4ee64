#pragma once
#include <string>

#include "saver/slideshow/show_wnd.h"
#include "tests/support/show_wnd_probe.h"
#include "tests/support/pix_pictures.h"
#include "tests/support/saver_app_fixture.h"
#include "tests/support/screen.h"

// Slideshow windows on the test display, in the test process, with settings from the
// registry. Windows the test creates are destroyed after it. The window objects delete
// themselves when their windows are destroyed, so the fixture keeps only handles.
class ShowWindowTest : public SaverAppTest {
protected:
    static constexpr COLORREF kBack = RGB(0, 64, 128);
    // Messages to pump after creation: enough for the first picture without a transition,
    // and for one revealed by a transition.
    static constexpr DWORD kQuietSettle = 300;
    static constexpr DWORD kRevealSettle = 500;

    ShowWindowTest();
    ~ShowWindowTest() override;

    // Settings every window test starts from: instant changes, no ticker, pictures centred
    // and not changing, background kBack.
    static void WriteQuietSettings();
    // Settings for a slideshow of one picture of one colour, written into a fresh scratch
    // folder `folder`, standing still in the middle; FALSE when the picture was not written.
    static bool ShowOnePicture(const char* folder, int width, int height, COLORREF colour);

    // A preview child of a 152 x 112 window, as the Display control panel gives it.
    CShowWnd* CreatePreview();
    // A topmost pop-up over `rect`, as the full-screen run has it (the whole screen or a
    // part), after `settle` milliseconds of messages; NULL when it could not be created.
    CShowWnd* Open(const RECT& rect, DWORD settle = kRevealSettle);
    // A window covering the screen, with the quiet settings.
    CShowWnd* CreateScreenSized();

    // Destroys the windows the test made (the preview through its parent).
    void CloseWindows();
    // Pumps messages for the time given, so the window erases, paints and runs timers.
    static void Run(DWORD milliseconds);
    PixelCapture Capture(const CShowWnd* window) const;
    // Paints over part of the window made last, to see what the window draws over.
    void Paint(const RECT& rect, COLORREF colour);

    HWND m_parent = nullptr;
    HWND m_hShow = nullptr;  // the slideshow window made last

private:
    CShowWnd* Create(DWORD exStyle, DWORD style, const RECT& rect, HWND parent, DWORD settle);
};

// Colours within a tolerance: JPEG and the reduction to a palette move them a little.
bool Near(COLORREF actual, COLORREF expected, int tolerance = 40);

// The extent of pure red (the status box) on one row: first and last column, or -1.
struct RedSpan {
    int first;
    int last;
};
RedSpan RedSpanOnRow(const PixelCapture& pixels, int row);
