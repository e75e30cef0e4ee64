#pragma once
#include "framework/afxwin.h"
#include "framework/propsheet.h"
#include "saver/config/about_page.h"
#include "saver/config/background_page.h"
#include "saver/config/files_page.h"
#include "saver/config/image_page.h"
#include "saver/config/ticker_page.h"
#include "saver/config/transitions_page.h"

// The configuration property sheet with its six pages.
class CMainDialog : public CPropertySheet {
public:
    explicit CMainDialog(CWnd* parent);
    ~CMainDialog() override;

    CFilesPropPage m_pageFiles;
    CImagePropDialog m_pageImage;
    CTransitions m_pageTransitions;
    CBackgroundPP m_pageBackground;
    CAboutBox m_pageAbout;
    CTickerPropPage m_pageTicker;

    DECLARE_MESSAGE_MAP()

protected:
    // Apply saves everything at once; the settings stay saved even if Cancel follows.
    void OnApplyNow();
};
