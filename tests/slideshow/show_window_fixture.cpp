/*
 * Creates and destroys the slideshow windows for the window tests and reads colours back from
 * their pixels. The constructor writes quiet settings, a test overrides what it needs, and one of
 * the two create methods then makes the window and pumps messages for 300 ms, so that it has
 * started and painted. m_window and m_parent record what exists; closing uses them to choose how
 * to destroy it and then clears both, so one test can make several windows in turn.
 */
#include "tests/slideshow/show_window_fixture.h"

#include <cstdlib>

#include "tests/support/process.h"
#include "tests/support/unmanaged_windows.h"
#include "tests/support/wine_paths.h"

namespace {
const char kParentClass[] = "SlideshowTestParent";

const char* RegisterParentClass() {
    static bool registered = false;
    // A second registration of the same name would fail, so success is remembered; after a failure
    // the next call tries again.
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

ShowWindowTest::ShowWindowTest() {
    KeepTestWindowsUnmanaged();
    WriteQuietSettings();
}

ShowWindowTest::~ShowWindowTest() { CloseWindows(); }

void ShowWindowTest::CloseWindows() {
    // Only a window without a parent is destroyed directly, and only if its handle still exists.
    if (m_window && !m_parent && ::IsWindow(m_window->m_hWnd)) m_window->DestroyWindow();
    // Destroying the preview's parent destroys the preview, as the control panel does.
    if (m_parent) ::DestroyWindow(m_parent);
    m_window = nullptr;
    m_parent = nullptr;
    Run(50);
}

std::string ShowWindowTest::Picture(const char* name) { return BinaryPath(std::string("test-fixtures/pictures/") + name); }

void ShowWindowTest::WriteQuietSettings() {
    WriteSaverDword("EnableTransitionEffect", 0);
    WriteSaverDword("ShowTicker", 0);
    WriteSaverDword("Movement", 2);
    WriteSaverDword("Change", 0);
    WriteSaverDword("BackColor", kBack);
}

CShowWnd* ShowWindowTest::CreatePreview() {
    m_parent = ::CreateWindowExA(0, RegisterParentClass(), "preview parent", WS_POPUP | WS_VISIBLE, 40, 40, 152, 112,
                                 nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(m_parent, nullptr);
    RECT rect = {};
    ::GetClientRect(m_parent, &rect);
    m_window = new CShowWnd();
    if (!m_window->CreateShowWindow(0, WS_CHILD | WS_VISIBLE, rect, m_parent)) {
        ADD_FAILURE() << "preview window not created";
        // The object is deleted here only because no window came of it; after a successful
        // creation CloseWindows drops the pointer without deleting.
        delete m_window;
        m_window = nullptr;
    }
    Run(300);
    return m_window;
}

CShowWnd* ShowWindowTest::CreateScreenSized() {
    const RECT rect = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    m_window = new CShowWnd();
    if (!m_window->CreateShowWindow(WS_EX_TOPMOST, WS_POPUP | WS_VISIBLE, rect, nullptr)) {
        ADD_FAILURE() << "screen-sized window not created";
        delete m_window;
        m_window = nullptr;
    }
    Run(300);
    return m_window;
}

void ShowWindowTest::Run(DWORD milliseconds) { PumpMessagesFor(milliseconds); }

PixelCapture ShowWindowTest::Capture(const CShowWnd* window) const {
    RECT client = {};
    ::GetClientRect(window->m_hWnd, &client);
    return PixelCapture(window->m_hWnd, client);
}

// Each channel is compared alone: with tolerance 40, RGB(220, 0, 0) accepts red from 180 and up to
// 40 of green and blue.
bool Near(COLORREF actual, COLORREF expected, int tolerance) {
    return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
           std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
           std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

RedSpan RedSpanOnRow(const PixelCapture& pixels, int row) {
    RedSpan span = {-1, -1};
    // Gaps do not end the span: red at columns 3, 4 and 9 gives 3 and 9, so letters inside the box
    // do no harm.
    for (int x = 0; x < pixels.Width(); ++x) {
        if (pixels.At(x, row) != RGB(255, 0, 0)) continue;
        if (span.first < 0) span.first = x;
        span.last = x;
    }
    return span;
}
