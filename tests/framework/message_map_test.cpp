/*
 * Sends real window messages through the framework's message maps and checks which handlers run
 * and who owns the object afterwards. Small window classes count or record their calls, and their
 * maps chain from derived class to base. Part of the tests let a window delete its own object on
 * destruction, so they watch a flag outside it. The others keep the object on the stack, for
 * failed creation and for a system control that outlives its wrapper.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/afxwin.h"

namespace {

// A window whose map binds a few handlers; a derived window adds its own and keeps the base's.
class RecordingWnd : public CWnd {
public:
    std::vector<UINT_PTR> timers;
    int creates = 0;
    int destroys = 0;
    // The flag belongs to the test, so it can still be read once the object is gone.
    bool* deleted = nullptr;
    ~RecordingWnd() override { if (deleted) *deleted = true; }

protected:
    int OnCreate(LPCREATESTRUCTA cs) {
        ++creates;
        // The base's result is handed back, since the return value decides whether creation goes
        // on.
        return CWnd::OnCreate(cs);
    }
    void OnTimer(UINT_PTR id) { timers.push_back(id); }
    void OnDestroy() {
        ++destroys;
        CWnd::OnDestroy();
    }
    // Objects of this class must come from new, and nothing may use them once their window is
    // destroyed.
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

class KeyWnd : public RecordingWnd {
public:
    std::vector<UINT> keys;
    LRESULT custom = 0;

protected:
    void OnKeyDown(UINT key, UINT, UINT) { keys.push_back(key); }
    LRESULT OnCustom(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    DECLARE_MESSAGE_MAP()
};

// Naming RecordingWnd as the base lets the lookup go on there: this map has no timer entry, yet
// WM_TIMER still reaches OnTimer.
BEGIN_MESSAGE_MAP(KeyWnd, RecordingWnd)
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_APP + 5, OnCustom)
END_MESSAGE_MAP()

HWND Create(CWnd& wnd) {
    const char* cls = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW);
    EXPECT_NE(cls, nullptr);
    // A failure here is only recorded, so callers must check the returned handle before they use
    // it.
    EXPECT_TRUE(wnd.CreateEx(0, cls, "test", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    return wnd.m_hWnd;
}

TEST(MessageMapTest, HandlersOfTheClassAndItsBaseAreCalled) {
    bool deleted = false;
    KeyWnd* wnd = new KeyWnd();
    wnd->deleted = &deleted;
    HWND window = Create(*wnd);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(wnd->creates, 1);
    // The handle must lead back to this very object, as dispatch needs it to find the map.
    EXPECT_EQ(CWnd::FromHandlePermanent(window), wnd);

    ::SendMessageA(window, WM_TIMER, 7, 0);
    ::SendMessageA(window, WM_KEYDOWN, VK_F9, 0);
    EXPECT_EQ(::SendMessageA(window, WM_APP + 5, 40, 2), 42);
    EXPECT_EQ(wnd->timers, std::vector<UINT_PTR>{7});
    EXPECT_EQ(wnd->keys, std::vector<UINT>{VK_F9});

    // Unmapped messages get default processing.
    ::SetWindowTextA(window, "renamed");
    char title[32] = {};
    ::GetWindowTextA(window, title, sizeof(title));
    EXPECT_STREQ(title, "renamed");

    ::DestroyWindow(window);
    // Destruction has run PostNcDestroy by the time DestroyWindow returns, so wnd is dangling from
    // here on and only the flag is read.
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(::IsWindow(window));
}

TEST(MessageMapTest, ObjectDeletedInsideAHandlerIsNotTouchedAfterwards) {
    bool deleted = false;
    RecordingWnd* wnd = new RecordingWnd();
    wnd->deleted = &deleted;
    HWND window = Create(*wnd);
    // WM_CLOSE's default processing destroys the window, which deletes the object while
    // the close message is still being dispatched.
    ::SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(::IsWindow(window));
}

class FailingWnd : public CWnd {
public:
    bool postNcDestroyRan = false;

protected:
    // A result of -1 from WM_CREATE makes the system give up the window.
    int OnCreate(LPCREATESTRUCTA) { return -1; }
    void PostNcDestroy() override { postNcDestroyRan = true; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FailingWnd, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(MessageMapTest, FailedCreationLeavesTheObjectToTheCaller) {
    // The object is on the stack, so its PostNcDestroy only records the call and deletes nothing.
    FailingWnd wnd;
    const char* cls = AfxRegisterWndClass(0);
    EXPECT_FALSE(wnd.CreateEx(0, cls, "fails", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    // Had the hook run, a class that deletes itself there would be freed once by the framework and
    // again by the caller.
    EXPECT_FALSE(wnd.postNcDestroyRan);
}

TEST(MessageMapTest, RegisteringTheSameClassTwiceGivesOneName) {
    const char* first = AfxRegisterWndClass(CS_DBLCLKS, nullptr, nullptr, nullptr);
    const char* second = AfxRegisterWndClass(CS_DBLCLKS, nullptr, nullptr, nullptr);
    // This compares the pointers and not the text, so both calls must return the same stored name.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS));
}

class SubclassedEdit : public CWnd {
public:
    int chars = 0;

protected:
    LRESULT OnChar(WPARAM, LPARAM) {
        ++chars;
        // Default passes the message on to the control's own procedure; without it the character
        // would be counted but not typed.
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SubclassedEdit, CWnd)
    ON_MESSAGE(WM_CHAR, OnChar)
END_MESSAGE_MAP()

TEST(MessageMapTest, SubclassedSystemControlKeepsItsBehaviour) {
    HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    {
        // The inner block ends the object while the control lives on, which must give the control
        // its own procedure back.
        SubclassedEdit wnd;
        ASSERT_TRUE(wnd.SubclassWindow(edit));
        ::SendMessageA(edit, WM_CHAR, 'x', 0);
        EXPECT_EQ(wnd.chars, 1);
        char text[8] = {};
        ::GetWindowTextA(edit, text, sizeof(text));
        EXPECT_STREQ(text, "x");
    }
    // The object is gone: the control works on without it.
    ::SendMessageA(edit, WM_CHAR, 'y', 0);
    char text[8] = {};
    ::GetWindowTextA(edit, text, sizeof(text));
    // The control added the y by itself, after the x it took while it was subclassed.
    EXPECT_STREQ(text, "xy");
    ::DestroyWindow(edit);
}

}  // namespace
