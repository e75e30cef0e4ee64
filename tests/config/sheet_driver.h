#pragma once
#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "saver/app/picture_saver_app.h"

// Drives the configuration sheet from a second thread while the test thread runs it
// modally, the way a user would: find windows, click, type, press buttons.
class SheetDriver {
public:
    explicit SheetDriver(DWORD uiThread) : m_uiThread(uiThread) {}
    ~SheetDriver();
    SheetDriver(const SheetDriver&) = delete;
    SheetDriver& operator=(const SheetDriver&) = delete;

    // Waits for the sheet to be up; false when it never came.
    bool WaitForSheet(DWORD milliseconds = 10000);
    HWND Sheet() const { return m_sheet; }
    HWND Page() const;
    // Shows the page of the given tab; the current page must be valid to leave.
    void SelectPage(int index);
    // The same without waiting, for a switch that brings up a validation message.
    void PostSelectPage(int index);

    HWND Control(int id) const { return ::GetDlgItem(Page(), id); }
    void Click(int id);
    // Clicks without waiting, for a click that opens a modal window.
    void PostClick(int id);
    void SetText(int id, const std::string& text);
    // The same from a helper thread, for text whose change brings up a validation message.
    void SetTextWithoutWaiting(int id, const std::string& text);
    std::string Text(int id) const;
    bool IsEnabled(int id) const { return ::IsWindowEnabled(Control(id)) != FALSE; }
    // Shown by its own style (the page itself may be hidden behind another tab).
    bool IsShown(int id) const { return (::GetWindowLongA(Control(id), GWL_STYLE) & WS_VISIBLE) != 0; }
    bool IsChecked(int id) const { return ::SendMessageA(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    // Moves the keyboard focus inside the current page, as Tab would.
    void FocusControl(int id);
    HWND Focus() const;

    bool ApplyEnabled() const;
    void PressApply();
    // Presses Apply without waiting, for an apply that shows a validation message.
    void PostApply();
    void PressOk();
    void PressCancel();
    // Waits until the sheet has closed.
    bool WaitForSheetClosed();

    // A modal window other than the sheet (message box or common dialog), or NULL in time.
    HWND WaitForDialog(DWORD milliseconds = 5000) const;
    // The texts of the dialog's static controls, joined with "\n".
    static std::string DialogText(HWND dialog);
    // Presses a button of a modal window and waits for the window to go.
    void Answer(HWND dialog, int buttonId);
    // Closes a modal window with whichever of Cancel, No or OK it has.
    void Dismiss(HWND dialog);
    // Lets the sheet's thread handle what was posted to it (painting may still follow).
    void Settle() const;
    // Sets the colour dialog's red, green and blue fields and confirms it.
    void ChooseColorInDialog(HWND dialog, COLORREF color);
    // The items of a combo box's list, in list order.
    static std::vector<std::string> ComboItems(HWND combo);
    // Waits until every pixel inside the window's one-pixel frame has the colour.
    static bool WaitForFilledInside(HWND window, COLORREF color);

private:
    DWORD m_uiThread;
    HWND m_sheet = nullptr;
    std::vector<std::thread> m_typists;
};

// An application object with the test's own run modes, its registry key set.
class ConfigTest : public ::testing::Test {
protected:
    ConfigTest();
    ~ConfigTest() override;

    // Runs the sheet on this thread and `script` against it on another; the script
    // closes the sheet, and whatever it leaves open is cancelled.
    void RunSheet(const std::function<void(SheetDriver&)>& script);

    std::unique_ptr<CPictureSaverApp> m_app;
};

// A number value of the saver's key; a missing value fails the test and reads as 0.
DWORD SavedDword(const char* name);

// Tab order of the pages.
enum PageIndex { FILES_PAGE = 0, IMAGE_PAGE, TICKER_PAGE, TRANSITIONS_PAGE, BACKGROUND_PAGE, ABOUT_PAGE };
