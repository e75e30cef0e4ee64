#pragma once
#include <windows.h>

#include "saver/slideshow/show_wnd.h"
#include "tests/slideshow/saver_app_fixture.h"

// A test that opens the real slideshow window in this process, with its settings in the
// registry, and paints on it to see what the window draws over.
class ShowWindowTest : public SaverAppTest {
protected:
    void TearDown() override;

    // Creates the window over `rect` (the whole screen or a smaller preview), lets it show
    // its first picture and returns it; NULL when it could not be created. The window object
    // deletes itself when the window is destroyed.
    CShowWnd* Open(const RECT& rect);
    void Paint(const RECT& rect, COLORREF colour);
    // Settings for a slideshow of one picture of one colour, written into a fresh scratch
    // folder `folder`, standing still in the middle; FALSE when the picture was not written.
    bool ShowOnePicture(const char* folder, int width, int height, COLORREF colour);

    HWND window = nullptr;
};
