#pragma once
#include "framework/afxwin.h"
#include "saver/slideshow/picture_stage.h"
#include "saver/ticker/ticker_band.h"

class SlideshowHost;

// Timers of the slideshow window.
constexpr UINT_PTR TIMER_MOVE = 1;    // moves the picture
constexpr UINT_PTR TIMER_CHANGE = 2;  // changes it after ChangeTime seconds
constexpr UINT_PTR TIMER_NEXT = 3;    // never set: posted by the full-screen window for F9
constexpr UINT_PTR TIMER_TICKER = 4;  // steps the ticker
constexpr UINT TICKER_INTERVAL_MS = 50;

// Kinds of status text drawn at the window's centre.
enum MessageKind : int {
    MESSAGE_NO_IMAGE = 1,
    MESSAGE_LOAD_FAILED = 2,
};

// Whether the picture the window stands on loaded; after a failure its status text is
// drawn again at every erase.
enum LoadState : int {
    LOAD_OK = 0,
    LOAD_FAILED = 2,
};

// The slideshow window: a preview child of the Display control panel, or the base of the
// full-screen window. It owns the stage on which the current picture stands, the
// background brush, its timers and the ticker band, chooses the pictures and when they
// change, and reaches the settings through the program's SlideshowHost.
class CShowWnd : public CWnd {
public:
    CShowWnd();
    ~CShowWnd() override;

    BOOL DestroyWindow() override;

    // Registers the window class once per process and creates the window; FALSE when the
    // window could not be created (the object then still belongs to the caller).
    virtual BOOL CreateShowWindow(DWORD extendedStyle, DWORD style, const RECT& rect, HWND parent);
    // Before creation, for a window of the full-screen run on a monitor beside the primary
    // (`primary` is the primary's size): no ticker, pictures dealt after the primary's, the
    // maximum size as the same share of this monitor, and its timed changes the
    // `position`-th of `count` monitors' in turn.
    void ShowBesidePrimary(SIZE primary, int position, int count);

protected:
    void PostNcDestroy() override;

    int OnCreate(LPCREATESTRUCTA createStruct);
    void OnTimer(UINT_PTR id);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    void OnDestroy();
    void OnSize(UINT type, int cx, int cy);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    LRESULT OnDpiChanged(WPARAM dpi, LPARAM suggestedRect);

private:
    // The tests look inside through ShowWndProbe.
    friend class ShowWndProbe;

    // Moves to the next picture; FALSE when the source gave the same file again.
    BOOL NextPicture();
    // Draws status text `kind` in a red box at the window's centre.
    BOOL ShowMessageText(MessageKind kind, const CString& text = CString());
    // Loads `path` onto the stage at the size the settings and the screen give it.
    BOOL LoadPicture(const CString& path);
    int ChooseRandomEffect();

    // Ticker band, drawn by m_ticker.
    int TickerInit();
    void TickerStep(BOOL forced);
    void TickerClearBand();
    int ComposeTickerText();

    // Sizes the ticker's font and step and the float's step and pace for a screen of `dpi`.
    void UseDpi(int dpi);
    // After a change of the monitor's DPI: the ticker band measured again, and the picture
    // sized for the area left above it and shown afresh.
    void FollowDpi(int dpi);
    // The rules for the first picture of a run: continue, step on, or stay.
    void ChooseFirstPicture();
    // Draws the status text that the current state calls for, if any.
    void ShowStatusText();
    // The erase that clears the whole picture area, above the ticker band if shown.
    int WholeAreaEraseBand() const;
    // The screen the pictures are sized for, at the origin: the primary's, or for a window
    // beside it its own monitor.
    RECT ScreenRect() const;
    // Moves `Current File` on through the program's dealer and takes the picture it gives.
    BOOL DealNextPicture();
    // The one way out: kills the timers, then lets go of the picture, the ticker font, the
    // back buffer and the brush. Safe to run again; nothing draws after it.
    void Teardown();

    BOOL m_bAutoDelete = TRUE;
    BOOL m_bFirstErase = TRUE;
    CBrush m_backBrush;
    COLORREF m_crBack = 0;
    PictureStage m_stage;
    BOOL m_bShowTicker = TRUE;
    CTime m_startTime;
    TickerBand m_ticker;

    UINT_PTR m_moveTimer = 0;
    UINT m_moveInterval = 0;  // milliseconds between movement steps at the window's DPI
    int m_pendingDpi = 0;     // a DPI change that came during a transition; 0 = none
    UINT_PTR m_changeTimer = 0;
    UINT_PTR m_tickerTimer = 0;
    int m_changeInterval = 0;  // milliseconds; 0 = no change timer
    LoadState m_loadState = LOAD_OK;
    BOOL m_bPreview = FALSE;
    SlideshowHost* m_pApp = nullptr;
    RECT m_rcDesktop = {};

    // The path this window shows: `Current File` itself on a single monitor; on several,
    // `Current File` is the picture dealt last.
    CString m_strPicture;
    BOOL m_bBesidePrimary = FALSE;
    SIZE m_primarySize = {};
    int m_monitorPosition = 0;
    int m_monitorCount = 1;
    // The change timer runs this long until its first tick, then m_changeInterval.
    int m_firstChangeDelay = 0;

    DECLARE_MESSAGE_MAP()
};
