#pragma once
#include "framework/afxwin.h"
#include "saver/slideshow/show_wnd.h"

// The windows that cover the monitors beside the primary in the full-screen run. Each is a
// topmost pop-up owned by the primary's window, so it goes when that window goes; input
// on it reaches the primary's input filter. Both delete themselves after their window is
// destroyed.

// A slideshow of its own on one monitor.
class CMonitorShowWnd : public CShowWnd {
public:
    explicit CMonitorShowWnd(HWND primary) : m_hPrimary(primary) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND m_hPrimary;
};

// The background colour and nothing else.
class CBlankMonitorWnd : public CWnd {
public:
    CBlankMonitorWnd(HWND primary, COLORREF background) : m_hPrimary(primary), m_background(background) {}
    // Creates the hidden window over `monitor`; FALSE when it could not be created.
    BOOL CreateBlank(const RECT& monitor);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PostNcDestroy() override { delete this; }

private:
    HWND m_hPrimary;
    CBrush m_background;
};
