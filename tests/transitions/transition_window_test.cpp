/*
 * Runs the reveal and erase plans on a real window and reads the pixels back, then checks how the
 * pause between steps treats messages. RunOnWindow joins the parts: a plan draws through a canvas,
 * whose pause pumps messages and sets the fixture's abort flag on a close request. That flag stays
 * set for later runs in the same test. The message counters are static, so each new TestWindow
 * sets them back to zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "saver/transitions/dc_transition_canvas.h"
#include "saver/transitions/erase_plan.h"
#include "saver/transitions/reveal_plan.h"
#include "saver/transitions/transition_pause.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"

namespace {

const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kBackground = RGB(10, 20, 30);

// Every pixel of the test picture has its own colour: red = x, green = y.
COLORREF PictureColour(int x, int y) {
    // The blue part, 192, differs from that of kGrey (128) and kBackground (30), so a picture
    // pixel can never be counted as either.
    return RGB(x & 0xFF, y & 0xFF, 0xC0);
}

// A plain top-level window that counts the messages that reach its window procedure.
class TestWindow {
public:
    // The class stays registered for the life of the process, so when tests share one, later
    // registrations fail and the window uses the class already there.
    TestWindow() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &TestWindow::Proc;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = "PixTransitionTestWindow";
        ::RegisterClassA(&wc);
        m_hWnd = ::CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240,
                                   nullptr, nullptr, wc.hInstance, nullptr);
        // Showing the window brings messages of its own; they are handled before counting starts.
        PumpMessagesFor(100);
        closeRequests() = 0;
        userMessages() = 0;
    }
    ~TestWindow() {
        ::DestroyWindow(m_hWnd);
        // Empties the thread's queue without dispatching, so a close or quit left by one test
        // cannot end a pause in the next.
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            ;
    }
    HWND Handle() const { return m_hWnd; }

    // Kept in a static because the window procedure has no object to count in.
    static int& closeRequests() {
        static int count = 0;
        return count;
    }
    static int& userMessages() {
        static int count = 0;
        return count;
    }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        switch (message) {
        // Counted but not passed on: DefWindowProcA would destroy the window, and the tests still
        // read its pixels afterwards.
        case WM_CLOSE:
            ++closeRequests();
            return 0;
        case WM_USER + 1:
            ++userMessages();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        // BeginPaint marks the window as painted, which stops further WM_PAINT messages. Nothing
        // is drawn, so the pixels under test stay as they are.
        case WM_PAINT: {
            PAINTSTRUCT ps;
            ::BeginPaint(window, &ps);
            ::EndPaint(window, &ps);
            return 0;
        }
        default:
            return ::DefWindowProcA(window, message, wParam, lParam);
        }
    }

    HWND m_hWnd;
};

// The off-screen picture in a memory device context, as the slideshow keeps it.
class OffScreenPicture : public PixelSurface {
public:
    OffScreenPicture(int width, int height) : PixelSurface(width, height, RGB(0, 0, 0)) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) Set(x, y, PictureColour(x, y));
    }
};

class TransitionWindowTest : public ::testing::Test {
protected:
    // Grey marks whatever a later phase leaves untouched. A popup without borders has a client
    // area of the full 320 by 240.
    void PaintGrey() {
        HDC dc = ::GetDC(window.Handle());
        HBRUSH grey = ::CreateSolidBrush(kGrey);
        const RECT all = {0, 0, 320, 240};
        ::FillRect(dc, &all, grey);
        ::DeleteObject(grey);
        ::ReleaseDC(window.Handle(), dc);
    }

    // Runs a phase on the window's device context with the real pause.
    template <typename Plan>
    void RunOnWindow(const OffScreenPicture* picture, int x, int y, Plan plan) {
        HDC dc = ::GetDC(window.Handle());
        HBRUSH background = ::CreateSolidBrush(kBackground);
        // An erase passes no picture and gets a null device context with size zero.
        const DcTransitionCanvas::Picture placed = {picture ? picture->Dc() : nullptr, x, y,
                                                    picture ? picture->Width() : 0, picture ? picture->Height() : 0};
        // The canvas gets the same flag that its pause sets, so a close request met in one step is
        // known to the next. A pause of 1 is the smallest that still looks at messages.
        DcTransitionCanvas canvas(dc, placed, background, [this] {
            if (PumpTransitionPause(1))
                abort = TRUE;
        }, abort);
        plan(canvas);
        ::DeleteObject(background);
        ::ReleaseDC(window.Handle(), dc);
    }

    // How many pixels of the picture placed at (x, y) are wrong on the screen.
    int WrongPicturePixels(const OffScreenPicture& picture, int x, int y) {
        const RECT rect = {x, y, x + picture.Width(), y + picture.Height()};
        // The capture starts at the picture's corner, so its coordinates are the picture's own.
        const PixelCapture screen(window.Handle(), rect);
        int wrong = 0;
        for (int py = 0; py < picture.Height(); ++py)
            for (int px = 0; px < picture.Width(); ++px)
                wrong += screen.At(px, py) != PictureColour(px, py);
        return wrong;
    }

    TestWindow window;
    BOOL abort = FALSE;
};

TEST_F(TransitionWindowTest, EveryRevealLeavesTheNewPictureOnScreenAndNothingAround) {
    // The second picture has odd sides, so steps that do not divide a side evenly must still cover
    // its last rows and columns.
    const OffScreenPicture pictures[] = {OffScreenPicture(200, 120), OffScreenPicture(121, 151)};
    for (const OffScreenPicture& picture : pictures) {
        // Codes 0 and 9 lie outside the effects 1 to 7 and must show the whole picture too.
        for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
            PaintGrey();
            RunOnWindow(&picture, 40, 30, [&](TransitionCanvas& canvas) {
                PlanReveal(code, picture.Width(), picture.Height(), canvas);
            });
            EXPECT_EQ(WrongPicturePixels(picture, 40, 30), 0) << "code " << code << " on " << picture.Width();
            const PixelCapture all(window.Handle(), RECT{0, 0, 320, 240});
            // For the 200 by 120 picture, 76800 - 24000 = 52800 pixels must still be grey; one
            // pixel drawn outside the picture lowers the count.
            EXPECT_EQ(all.Count(kGrey), 320 * 240 - picture.Width() * picture.Height()) << "code " << code;
        }
    }
}

TEST_F(TransitionWindowTest, EveryEraseLeavesTheBackground) {
    const OffScreenPicture picture(200, 120);
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 12}) {
        PaintGrey();
        // The picture is put up first, so the erase has something other than grey to remove.
        RunOnWindow(&picture, 40, 30, [&](TransitionCanvas& canvas) { PlanReveal(0, 200, 120, canvas); });
        RunOnWindow(nullptr, 0, 0, [&](TransitionCanvas& canvas) { PlanErase(code, EraseArea{40, 30, 200, 120}, canvas); });
        const PixelCapture area(window.Handle(), RECT{40, 30, 240, 150});
        EXPECT_EQ(area.Count(kBackground), 200 * 120) << "code " << code;
        // This corner ends at (30, 20), short of the area's start at (40, 30), so an erase that
        // spills up and left would show here.
        const PixelCapture corner(window.Handle(), RECT{0, 0, 30, 20});
        EXPECT_EQ(corner.Count(kGrey), 30 * 20) << "code " << code;
    }
}

// A close request met in a pause of "Wipe Down" ends the reveal after the current row; the
// erase that follows still fills its area, and the window gets the request afterwards.
TEST_F(TransitionWindowTest, CloseRequestDuringWipeDownEndsTheEffect) {
    // The request is in the queue before the reveal starts, so the first pause meets it.
    const OffScreenPicture picture(200, 120);
    PaintGrey();
    ::PostMessageA(window.Handle(), WM_CLOSE, 0, 0);
    RunOnWindow(&picture, 40, 30, [&](TransitionCanvas& canvas) { PlanReveal(1, 200, 120, canvas); });
    EXPECT_TRUE(abort);
    const PixelCapture shown(window.Handle(), RECT{40, 30, 240, 150});
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(shown.At(17, row), PictureColour(17, row)) << row;
    // The first step draws four pixel rows and the rest stays grey: 200 * 116 = 23200 pixels.
    EXPECT_EQ(shown.Count(kGrey), 200 * (120 - 4));
    // The pause has put the request back in the queue instead of dispatching it.
    EXPECT_EQ(TestWindow::closeRequests(), 0);

    // The abort flag is still set from the reveal, and the area must be filled all the same.
    RunOnWindow(nullptr, 0, 0, [&](TransitionCanvas& canvas) { PlanErase(1, EraseArea{40, 30, 200, 120}, canvas); });
    const PixelCapture erased(window.Handle(), RECT{40, 30, 240, 150});
    EXPECT_EQ(erased.Count(kBackground), 200 * 120);

    PumpMessagesFor(50);
    // Exactly one: putting the request back must not multiply it.
    EXPECT_EQ(TestWindow::closeRequests(), 1);
}

TEST_F(TransitionWindowTest, PauseDispatchesOtherMessages) {
    ::PostMessageA(window.Handle(), WM_USER + 1, 0, 0);
    // A message that asks for no close is dispatched during the pause and does not change its
    // result.
    EXPECT_FALSE(PumpTransitionPause(30));
    EXPECT_EQ(TestWindow::userMessages(), 1);
}

TEST_F(TransitionWindowTest, PausePostsCloseRequestsAgainWithTheirParameters) {
    struct Case {
        UINT message;
        bool toWindow;
    };
    // The last two go to the thread and have no window, so they must come back with a null handle.
    // The quit carries an lParam, which would be lost if it were put back with PostQuitMessage.
    const Case cases[] = {{WM_CLOSE, true}, {WM_DESTROY, true}, {WM_CLOSE, false}, {WM_QUIT, false}};
    for (const Case& c : cases) {
        if (c.toWindow)
            ::PostMessageA(window.Handle(), c.message, 11, 22);
        else
            ::PostThreadMessageA(::GetCurrentThreadId(), c.message, 11, 22);
        const DWORD start = ::GetTickCount();
        EXPECT_TRUE(PumpTransitionPause(5000)) << c.message;
        // Far below the 5000 asked for, so the pause must have returned early. The unsigned
        // difference also holds when the tick count wraps.
        EXPECT_LT(::GetTickCount() - start, 1000u) << "the pause ends at once";
        MSG msg;
        // Taken out without dispatching, which leaves the close counter at zero and the queue free
        // for the next case.
        ASSERT_TRUE(::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << c.message;
        EXPECT_EQ(msg.message, c.message);
        EXPECT_EQ(msg.hwnd, c.toWindow ? window.Handle() : nullptr);
        EXPECT_EQ(msg.wParam, 11u);
        EXPECT_EQ(msg.lParam, 22);
    }
    EXPECT_EQ(TestWindow::closeRequests(), 0);
}

// The quit of the message loop, met in a pause, still ends the loop afterwards.
TEST_F(TransitionWindowTest, QuitMetInAPauseStillEndsTheMessageLoop) {
    ::PostQuitMessage(3);
    EXPECT_TRUE(PumpTransitionPause(5000));
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    // The exit code given to PostQuitMessage has to survive the pause.
    EXPECT_EQ(msg.wParam, 3u);
}

TEST(TransitionPause, OnlyQuitDestroyAndCloseAreCloseRequests) {
    for (UINT message : {WM_QUIT, WM_DESTROY, WM_CLOSE})
        EXPECT_TRUE(IsCloseRequest(message)) << message;
    for (UINT message : {WM_TIMER, WM_PAINT, WM_KEYDOWN, WM_MOUSEMOVE, WM_NCDESTROY, WM_USER})
        EXPECT_FALSE(IsCloseRequest(message)) << message;
}

TEST(TransitionPause, NoTimeMeansNoPause) {
    ::PostThreadMessageA(::GetCurrentThreadId(), WM_CLOSE, 0, 0);
    // With zero or a negative time the queue is not examined, so the waiting close is neither
    // reported nor removed.
    EXPECT_FALSE(PumpTransitionPause(0));
    EXPECT_FALSE(PumpTransitionPause(-1));
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_CLOSE));
}

}  // namespace
