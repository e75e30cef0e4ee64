#pragma once
#include "framework/afxwin.h"

// The slideshow window: a preview child of the Display control panel, or the base of the
// full-screen window.
class CShowWnd : public CWnd {
public:
    explicit CShowWnd(BOOL unused);
    ~CShowWnd() override;

    virtual BOOL CreateShowWindow(DWORD extendedStyle, DWORD style, const RECT& rect, HWND parent, UINT id,
                                  void* context);
};
