#include "saver/config/about_page.h"

#include <shellapi.h>

#include <cstdio>

#include "saver/resources/config_ids.h"
#include "saver/resources/resource_ids.h"

namespace {
constexpr char kTempFileName[] = "temphtm.htm";
constexpr char kNoBrowser[] = "Unable to lauch your Internet Browser.";
constexpr UINT kDirSize = 512;
}

BEGIN_MESSAGE_MAP(CAboutBox, CPropertyPage)
    ON_BN_CLICKED(IDC_VISIT_WEB_PAGE, OnVisitWebPage)
END_MESSAGE_MAP()

CAboutBox::CAboutBox() : CPropertyPage(IDD_ABOUT) {}

void CAboutBox::OnVisitWebPage() {
    CString address;
    address.LoadString(IDS_PRODUCT_WEB_PAGE);
    if (!LaunchBrowser(address)) AfxMessageBox(kNoBrowser, MB_OK | MB_ICONEXCLAMATION);
}

BOOL CAboutBox::LaunchBrowser(const char* address) {
    char windowsDir[kDirSize] = {};
    const UINT length = ::GetWindowsDirectoryA(windowsDir, kDirSize);
    if (length == 0 || length >= kDirSize) return FALSE;
    // The lookup file goes to the user's temporary folder: a normal process cannot write
    // into the Windows directory on current systems.
    char tempDir[kDirSize] = {};
    const DWORD tempLength = ::GetTempPathA(kDirSize, tempDir);
    if (tempLength == 0 || tempLength >= kDirSize) return FALSE;
    const CString tempPath = CString(tempDir) + kTempFileName;

    // The shell finds the browser by the file's extension; the file only has to exist.
    FILE* file = std::fopen(tempPath, "at");
    if (!file) return FALSE;
    std::fputs("<HTML>", file);
    std::fputs("</HTML>", file);
    std::fclose(file);

    char browser[MAX_PATH] = {};
    const INT_PTR found = reinterpret_cast<INT_PTR>(::FindExecutableA(tempPath, tempDir, browser));
    if (found <= 32) {
        ::DeleteFileA(tempPath);
        return FALSE;
    }
    ::ShellExecuteA(m_hWnd, "open", browser, address, windowsDir, SW_SHOWNORMAL);
    ::DeleteFileA(tempPath);
    return TRUE;
}
