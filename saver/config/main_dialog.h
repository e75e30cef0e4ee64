#pragma once
#include "framework/afxwin.h"

// The configuration property sheet with its six pages.
class CMainDialog {
public:
    explicit CMainDialog(CWnd* parent);
    virtual ~CMainDialog();
    INT_PTR DoModal();
};
