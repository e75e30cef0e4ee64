/*
 * Opens real slideshow windows in the test process and gives tests the means to pump, paint and
 * capture them. Settings have to be in the registry before a window is created, so the constructor
 * writes quiet defaults and a test changes them before calling Open or a sibling. These all go
 * through Create, which records the handle in m_hShow and pumps messages until the window has
 * settled. CloseWindows works from the recorded handles.
 */
#include "tests/support/show_window_fixture.h"

#include <cstdlib>

#include "framework/gdi.h"
#include "tests/support/process.h"
#include "tests/support/solid_picture.h"
#include "tests/support/unmanaged_windows.h"
#include "tests/support/wine_paths.h"

namespace {
const char kParentClass[] = "SlideshowTestParent";

// The class is registered once for the process; a failed registration is tried again at the next
// call.
const char* RegisterParentClass() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = kParentClass;
        registered = ::RegisterClassA(&wc) != 0;
    }
    return kParentClass;
}
}  // namespace

// The base constructor has already emptied the saver's key, so these values are the only ones in
// it.
ShowWindowTest::ShowWindowTest() {
    KeepTestWindowsUnmanaged();
    WriteQuietSettings();
}

// The windows go while `app` still exists, since the base class and its members are destroyed
// after this body.
ShowWindowTest::~ShowWindowTest() { CloseWindows(); }

void ShowWindowTest::CloseWindows() {
    // Destroying the preview's parent destroys the preview, as the control panel does.
    if (m_parent) ::DestroyWindow(m_parent);
    else if (m_hShow && ::IsWindow(m_hShow)) ::DestroyWindow(m_hShow);
    // Clearing the handles lets the destructor call this again after a test has done so itself,
    // without destroying anything twice.
    m_hShow = nullptr;
    m_parent = nullptr;
    Run(50);
}

void ShowWindowTest::WriteQuietSettings() {
    WriteSaverDword("EnableTransitionEffect", 0);
    WriteSaverDword("ShowTicker", 0);
    WriteSaverDword("Movement", MOVEMENT_CENTERED);
    WriteSaverDword("Change", CHANGE_NEVER);
    WriteSaverDword("BackColor", kBack);
}

bool ShowWindowTest::ShowOnePicture(const char* folder, int width, int height, COLORREF colour) {
    const std::string picture = ScratchDir(folder) + "\\picture.pix";
    // Nothing is written to the registry when the picture fails, so the earlier settings stand.
    if (!WriteSolidPicture(picture, width, height, colour)) return false;
    // The list entry needs its closing bar, while the current file is the bare path.
    WriteSaverString("Files", picture + "|");
    WriteSaverString("Current File", picture);
    WriteSaverDword("Change", CHANGE_NEVER);
    WriteSaverDword("Movement", MOVEMENT_CENTERED);
    return true;
}

CShowWnd* ShowWindowTest::CreatePreview() {
    // A pop-up without a border has a client area as large as the window, so the preview gets the
    // full 152 x 112.
    m_parent = ::CreateWindowExA(0, RegisterParentClass(), "preview parent", WS_POPUP | WS_VISIBLE, 40, 40, 152, 112,
                                 nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(m_parent, nullptr);
    RECT rect = {};
    ::GetClientRect(m_parent, &rect);
    return Create(0, WS_CHILD | WS_VISIBLE, rect, m_parent, kQuietSettle);
}

CShowWnd* ShowWindowTest::Open(const RECT& rect, DWORD settle) {
    return Create(WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE, rect, nullptr, settle);
}

CShowWnd* ShowWindowTest::Create(DWORD exStyle, DWORD style, const RECT& rect, HWND parent, DWORD settle) {
    CShowWnd* show = new CShowWnd();
    if (!show->CreateShowWindow(exStyle, style, rect, parent)) {
        ADD_FAILURE() << "slideshow window not created";
        // The object is deleted here only on failure. Once created it belongs to its window, and
        // callers must not delete the pointer they get.
        delete show;
        return nullptr;
    }
    m_hShow = show->m_hWnd;
    Run(settle);
    return show;
}

CShowWnd* ShowWindowTest::CreateScreenSized() {
    return Open(RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}, kQuietSettle);
}

void ShowWindowTest::Run(DWORD milliseconds) { PumpMessagesFor(milliseconds); }

// The client rectangle starts at (0, 0), so positions in the capture equal client coordinates of
// the window.
PixelCapture ShowWindowTest::Capture(const CShowWnd* window) const {
    RECT client = {};
    ::GetClientRect(window->m_hWnd, &client);
    return PixelCapture(window->m_hWnd, client);
}

// This draws straight to the window outside its own painting, so the colour stays until the window
// draws there again.
void ShowWindowTest::Paint(const RECT& rect, COLORREF colour) {
    CClientDC dc(m_hShow);
    CBrush brush(colour);
    ::FillRect(dc, &rect, brush);
}

// Each channel is compared on its own and the limit is included: with a tolerance of 40, 160
// matches 200 and 159 does not.
bool Near(COLORREF actual, COLORREF expected, int tolerance) {
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

// Gaps do not split the span: red at columns 3, 4 and 9 gives {3, 9}. A row outside the capture
// gives -1 for both, as CLR_INVALID is not red.
RedSpan RedSpanOnRow(const PixelCapture& pixels, int row) {
    RedSpan span = {-1, -1};
    for (int x = 0; x < pixels.Width(); ++x) {
        if (pixels.At(x, row) != RGB(255, 0, 0)) continue;
        if (span.first < 0) span.first = x;
        span.last = x;
    }
    return span;
}
