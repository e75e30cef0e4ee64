/*
 * Creates the window of each slideshow mode and hands it to the caller, deleting the object itself
 * when its window could not be created.
 */
#include "saver/app/slideshow_windows.h"

#include "saver/app/picture_saver_app.h"
#include "saver/app/screen_show_wnd.h"
#include "saver/slideshow/show_wnd.h"

CWnd* CreateFullScreenWindow(CPictureSaverApp& app) {
    CScreenShowWnd* window = new CScreenShowWnd();
    window->CreateFullScreen();
    if (!window->m_hWnd) {
        delete window;  // never created, so it never reached its self-deletion
        return nullptr;
    }
    // Needs the window's handle, which the covers take as their owner.
    window->CoverOtherMonitors(app.Settings());
    return window;
}

CWnd* CreatePreviewWindow(CPictureSaverApp&, HWND parent) {
    // A client rectangle starts at 0,0, so the child fills its parent.
    RECT rect = {};
    ::GetClientRect(parent, &rect);
    CShowWnd* window = new CShowWnd();
    if (!window->CreateShowWindow(0, WS_CHILD | WS_VISIBLE, rect, parent)) {
        delete window;
        return nullptr;
    }
    return window;
}
