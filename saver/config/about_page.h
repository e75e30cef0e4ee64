#pragma once
#include "framework/afxwin.h"
#include "framework/propsheet.h"

// Last page: title, version and maker, and a button that opens the product web page.
class CAboutBox : public CPropertyPage {
public:
    CAboutBox();

    // Starts the program that opens ".htm" files with `address`; 0 when none was found.
    BOOL LaunchBrowser(const char* address);

    DECLARE_MESSAGE_MAP()

protected:
    void OnVisitWebPage();
};
