/*
 * Runs the configuration sheet modally on the test thread while a second thread finds its windows
 * and works them through window messages. Sent messages return once the sheet's thread has handled
 * them; posted ones return at once, which matters where the handler opens another modal window or
 * closes the sheet. Waiting is done by polling with a time limit. A driver has to find the sheet
 * before its other methods can reach pages and controls, and RunSheet sees to that before it calls
 * a script.
 */
#include "tests/config/sheet_driver.h"

#include <commctrl.h>

#include <atomic>

#include "framework/product_identity.h"
#include "framework/propsheet.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/screen.h"
#include "tests/support/unmanaged_windows.h"

namespace {
constexpr DWORD kWaitLimit = 10000;
constexpr DWORD kPoll = 20;

bool HasTabControl(HWND window) { return ::FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr) != nullptr; }

// Question and answer of one enumeration: wantSheet asks for a dialog with a tab control or for
// one without, and found stays null when none matches.
struct ThreadSearch {
    bool wantSheet;
    HWND found;
};

BOOL CALLBACK FindThreadWindow(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<ThreadSearch*>(lParam);
    if (!::IsWindowVisible(window)) return TRUE;
    char className[32] = {};
    ::GetClassNameA(window, className, sizeof(className));
    // Property sheets, message boxes and the common colour dialog share this standard dialog
    // class, so the tab control is what tells the sheet from the others.
    if (std::string(className) != "#32770") return TRUE;
    if (HasTabControl(window) == search->wantSheet) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindOnThread(DWORD thread, bool wantSheet) {
    ThreadSearch search{wantSheet, nullptr};
    ::EnumThreadWindows(thread, FindThreadWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Tests the predicate before the first sleep, so a condition that already holds costs no wait.
// Limits are in milliseconds. The unsigned subtraction survives a wrap of the tick count: from
// 0xFFFFFFF0 to 0x10 gives 0x20, or 32 ms.
template <class Predicate>
bool Poll(Predicate predicate, DWORD limit = kWaitLimit) {
    const DWORD start = ::GetTickCount();
    while (!predicate()) {
        if (::GetTickCount() - start > limit) return false;
        ::Sleep(kPoll);
    }
    return true;
}

BOOL CALLBACK CollectStaticText(HWND child, LPARAM lParam) {
    char className[32] = {};
    ::GetClassNameA(child, className, sizeof(className));
    if (lstrcmpiA(className, "Static") != 0) return TRUE;
    char text[1024] = {};
    ::GetWindowTextA(child, text, sizeof(text));
    // Static controls without text, such as icons, would otherwise add blank lines.
    if (!text[0]) return TRUE;
    auto* joined = reinterpret_cast<std::string*>(lParam);
    if (!joined->empty()) *joined += "\n";
    *joined += text;
    return TRUE;
}
}

bool SheetDriver::WaitForSheet(DWORD milliseconds) {
    // The predicate stores each search result in m_sheet, so a timeout leaves it null, even if an
    // earlier wait had found a sheet.
    Poll([this] { return (m_sheet = FindOnThread(m_uiThread, true)) != nullptr; }, milliseconds);
    return m_sheet != nullptr;
}

HWND SheetDriver::Page() const {
    // Asked afresh on each call, so control ids are looked up on the page that is current at that
    // moment.
    return reinterpret_cast<HWND>(::SendMessageA(m_sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

void SheetDriver::SelectPage(int index) { ::SendMessageA(m_sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0); }

void SheetDriver::PostSelectPage(int index) { ::PostMessageA(m_sheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0); }

void SheetDriver::Click(int id) { ::SendMessageA(Control(id), BM_CLICK, 0, 0); }

void SheetDriver::PostClick(int id) { ::PostMessageA(Control(id), BM_CLICK, 0, 0); }

void SheetDriver::SetText(int id, const std::string& text) {
    ::SendMessageA(Control(id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void SheetDriver::SetTextWithoutWaiting(int id, const std::string& text) {
    HWND control = Control(id);
    // The control is looked up beforehand and the text is copied, so the thread depends neither on
    // a later page change nor on the caller's string.
    m_typists.emplace_back([control, text] {
        ::SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    });
}

SheetDriver::~SheetDriver() {
    // Destroying a joinable std::thread ends the program. The join returns once the text change
    // has been handled, so a script must answer a message box raised by it before ending.
    for (std::thread& typist : m_typists) typist.join();
}

std::string SheetDriver::Text(int id) const {
    char text[1024] = {};
    ::SendMessageA(Control(id), WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    return text;
}

// TRUE says that the first parameter is a window handle. The dialog moves the focus itself, which
// SetFocus could not do from this other thread.
void SheetDriver::FocusControl(int id) {
    ::SendMessageA(Page(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(id)), TRUE);
}

HWND SheetDriver::Focus() const {
    GUITHREADINFO info = {};
    // GetGUIThreadInfo fails unless the size is set. It is used because GetFocus sees only the
    // calling thread's own windows.
    info.cbSize = sizeof(info);
    ::GetGUIThreadInfo(m_uiThread, &info);
    return info.hwndFocus;
}

bool SheetDriver::ApplyEnabled() const { return ::IsWindowEnabled(::GetDlgItem(m_sheet, ID_APPLY_NOW)) != FALSE; }

// The sheet's own buttons are clicked, so the sheet gets the commands a user's click sends.
void SheetDriver::PressApply() { ::SendMessageA(::GetDlgItem(m_sheet, ID_APPLY_NOW), BM_CLICK, 0, 0); }

void SheetDriver::PostApply() { ::PostMessageA(::GetDlgItem(m_sheet, ID_APPLY_NOW), BM_CLICK, 0, 0); }

// Posted, because OK may either close the sheet or bring up a validation message that this thread
// has yet to answer.
void SheetDriver::PressOk() { ::PostMessageA(::GetDlgItem(m_sheet, IDOK), BM_CLICK, 0, 0); }

void SheetDriver::PressCancel() { ::PostMessageA(::GetDlgItem(m_sheet, IDCANCEL), BM_CLICK, 0, 0); }

bool SheetDriver::WaitForSheetClosed() {
    return Poll([this] { return !::IsWindow(m_sheet); });
}

HWND SheetDriver::WaitForDialog(DWORD milliseconds) const {
    HWND found = nullptr;
    Poll([&] { return (found = FindOnThread(m_uiThread, false)) != nullptr; }, milliseconds);
    return found;
}

std::string SheetDriver::DialogText(HWND dialog) {
    std::string joined;
    ::EnumChildWindows(dialog, CollectStaticText, reinterpret_cast<LPARAM>(&joined));
    return joined;
}

// Sends the dialog the command its button would send. The wait has the default limit and its
// outcome is not reported, so a caller that must know checks the window itself.
void SheetDriver::Answer(HWND dialog, int buttonId) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(buttonId, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, buttonId)));
    Poll([dialog] { return !::IsWindow(dialog); });
}

void SheetDriver::Dismiss(HWND dialog) {
    for (int button : {IDCANCEL, IDNO, IDOK}) {
        if (!::IsWindow(dialog)) return;
        // Buttons the dialog lacks are passed over: with only Yes and No, Cancel is skipped and No
        // is pressed.
        if (::GetDlgItem(dialog, button)) Answer(dialog, button);
    }
}

void SheetDriver::Settle() const {
    // A sent message is handled only once the thread is back in its message loop, after
    // whatever was posted before it.
    ::SendMessageA(m_sheet, WM_NULL, 0, 0);
}

void SheetDriver::ChooseColorInDialog(HWND dialog, COLORREF color) {
    // The colour dialog's Red, Green and Blue fields.
    const int fields[] = {706, 707, 708};
    // RGB(10, 200, 30) becomes the texts "10", "200" and "30". They are sent, so the dialog has
    // taken all three before OK is posted.
    const int values[] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    for (int i = 0; i < 3; ++i) {
        const std::string text = std::to_string(values[i]);
        ::SendMessageA(::GetDlgItem(dialog, fields[i]), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    Answer(dialog, IDOK);
}

std::vector<std::string> SheetDriver::ComboItems(HWND combo) {
    std::vector<std::string> items;
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[256] = {};
        // CB_GETLBTEXT takes no buffer size, so the length is checked first: 255 characters fit
        // with the terminator, 256 are skipped.
        if (::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) >= static_cast<LRESULT>(sizeof(text)))
            continue;
        ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.push_back(text);
    }
    return items;
}

DWORD SavedDword(const char* name) {
    DWORD value = 0;
    EXPECT_TRUE(ReadSaverDword(name, &value)) << name << " is missing";
    return value;
}

bool SheetDriver::WaitForFilledInside(HWND window, COLORREF color) {
    return Poll([window, color] {
        RECT inside = {};
        ::GetClientRect(window, &inside);
        ::InflateRect(&inside, -1, -1);
        PixelCapture pixels(window, inside);
        // Captured anew on every poll, as painting may come late. The width test keeps an empty
        // capture from passing with 0 == 0.
        return pixels.Width() > 0 && pixels.Count(color) == pixels.Width() * pixels.Height();
    }, 3000);
}

ConfigTest::ConfigTest() {
    // Only the configuration entry does any work; the other modes are stubs.
    static const SaverModeHandlers kModes = {
        [](CPictureSaverApp& app) { app.RunConfiguration(); },
        [](CPictureSaverApp&) -> CWnd* { return nullptr; },
        [](CPictureSaverApp&, HWND) -> CWnd* { return nullptr; },
        [](const char*) -> BOOL { return FALSE; },
    };
    KeepTestWindowsUnmanaged();
    DeleteSaverKey();
    m_app = std::make_unique<CPictureSaverApp>(kModes);
    static char noArguments[] = "";
    m_app->InitApplication(::GetModuleHandleA(nullptr), noArguments, SW_SHOWNORMAL);
    m_app->SetRegistryKey(kCompanyKey);
}

ConfigTest::~ConfigTest() {
    // The application goes first, so that anything it might still write on its way out is deleted
    // with the key.
    m_app.reset();
    DeleteSaverKey();
}

void ConfigTest::RunSheet(const std::function<void(SheetDriver&)>& script) {
    const DWORD uiThread = ::GetCurrentThreadId();
    std::atomic<bool> finished{false};
    std::thread user([&] {
        {
            // The inner scope ends this driver, and joins its typing threads, before the clean-up
            // starts. A script that stops at a failed ASSERT merely returns here, and the clean-up
            // still closes the sheet.
            SheetDriver driver(uiThread);
            if (driver.WaitForSheet()) script(driver);
            else ADD_FAILURE() << "the sheet never showed";
        }
        // Whatever is still open, the script's leftovers or a window that came up
        // unexpectedly: close its windows, then the sheet, until the sheet has returned.
        SheetDriver closer(uiThread);
        while (!finished) {
            // Modal windows are dealt with before the sheet, which cannot be used while one is
            // open over it. The short waits let the loop notice soon that the sheet has returned.
            if (HWND dialog = closer.WaitForDialog(100)) {
                closer.Dismiss(dialog);
            } else if (closer.WaitForSheet(100)) {
                closer.PressCancel();
                closer.WaitForSheetClosed();
            }
        }
    });
    // Must run on the thread whose id was taken above, since the drivers search that thread's
    // windows.
    m_app->RunConfiguration();
    finished = true;
    user.join();
}
