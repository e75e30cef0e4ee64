#include "saver/slideshow/show_wnd.h"

#include "saver/core/random.h"
#include "saver/imagelib/image.h"
#include "saver/resources/resource_ids.h"
#include "saver/slideshow/process_flags.h"
#include "saver/slideshow/slideshow_host.h"
#include "saver/slideshow/slideshow_timing.h"
#include "saver/transitions/effect_choice.h"

namespace {
constexpr char kNoImageText[] = "No Image was selected.  Run SETUP to select an image.";
constexpr char kLoadFailedText[] = "Unable to load file: ";
constexpr COLORREF kMessageBack = RGB(255, 0, 0);

int Height(const RECT& rect) { return rect.bottom - rect.top; }
}  // namespace

BEGIN_MESSAGE_MAP(CShowWnd, CWnd)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CShowWnd::CShowWnd() = default;

CShowWnd::~CShowWnd() { ReleaseDrawingResources(); }

void CShowWnd::ReleaseDrawingResources() {
    m_ticker.m_tickerFont.DeleteObject();
    if (m_hOldPalette) ::SelectPalette(m_backBuffer.Dc(), m_hOldPalette, FALSE);
    m_hOldPalette = nullptr;
    m_backBuffer.Release();
    m_backBrush.DeleteObject();
}

BOOL CShowWnd::CreateShowWindow(DWORD extendedStyle, DWORD style, const RECT& rect, HWND parent) {
    static const char* const className = AfxRegisterWndClass(
        CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_TRANSPARENT)));
    if (!className) return FALSE;
    return CreateEx(extendedStyle, className, "", style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent, nullptr);
}

int CShowWnd::OnCreate(LPCREATESTRUCTA createStruct) {
    if (CWnd::OnCreate(createStruct) == -1) return -1;
    m_pApp = CurrentSlideshowHost();
    if (!m_pApp) return -1;
    m_pApp->LoadSettings();
    const SaverSettings& s = m_pApp->Settings();

    m_crBack = s.BackColor;
    m_bShowTicker = s.ShowTicker;
    m_ticker.m_crFont = s.FontColor;
    m_ticker.m_bTickerStill = s.UseMovement;
    m_ticker.m_tickerFont.CreateFontIndirect(&s.TickerFont);

    SeedRandomFromClock();
    if (!s.EnableTransitionEffect) m_effect = 0;
    else if (s.AutoTransitionEffect) m_effect = ChooseRandomEffect();
    else m_effect = s.CurrentTransitionEffect;

    ChooseFirstPicture();

    m_backBuffer.Create();
    m_backBrush.CreateSolidBrush(m_crBack);
    ::GetWindowRect(::GetDesktopWindow(), &m_rcDesktop);
    if (m_bShowTicker) {
        TickerInit();
        m_ticker.m_tickerX = (m_ticker.m_rcTickerBand.right - m_ticker.m_rcTickerBand.left) / 3;
        m_rcDesktop.bottom -= Height(m_ticker.m_rcTickerBand);
    }

    const int desktopHeight = Height(m_rcDesktop);
    GetClientRect(&m_rcClient);
    m_prevWidth = m_rcClient.right - m_rcClient.left;
    m_prevHeight = Height(m_rcClient);
    m_prevX = 0;
    m_prevY = 0;
    m_bPreview = desktopHeight > Height(m_rcClient);
    if (!m_bPreview && m_bShowTicker) m_rcClient.bottom -= Height(m_ticker.m_rcTickerBand);
    g_bPreview = m_bPreview;

    m_changeInterval = ChangeInterval(s.Change, s.ChangeTime);
    m_moveTimer = SetTimer(TIMER_MOVE, MoveInterval(s.Movement, s.FloatSpeed, s.RandomSpeed));
    m_tickerTimer = SetTimer(TIMER_TICKER, TICKER_INTERVAL_MS);
    if (m_changeInterval) m_changeTimer = SetTimer(TIMER_CHANGE, static_cast<UINT>(m_changeInterval));

    m_bPictureShown = FALSE;
    if (LoadPicture(s.CurrentFile)) {
        m_loadState = 0;
        m_bPictureShown = TRUE;
    } else {
        ShowMessageText(MESSAGE_LOAD_FAILED, s.CurrentFile);
        m_loadState = MESSAGE_LOAD_FAILED;
    }
    m_startTime = CTime::GetCurrentTime();
    return 0;
}

void CShowWnd::ChooseFirstPicture() {
    SaverSettings& s = m_pApp->Settings();
    if (s.CurrentFile.IsEmpty()) m_pApp->AdvanceCurrentFile();
    if (s.Change != CHANGE_NEVER) m_pApp->AdvanceCurrentFile();
    else if (s.FileMode == SOURCE_FILE_LIST && !m_pApp->IsInFileList(s.CurrentFile)) m_pApp->AdvanceCurrentFile();
}

void CShowWnd::OnTimer(UINT_PTR id) {
    if (id == TIMER_TICKER && m_bShowTicker) TickerStep(FALSE);
    // Transition pauses dispatch messages: a tick inside an effect only moves the ticker.
    if (m_transitions.m_bInTransition) return;
    const SaverSettings& s = m_pApp->Settings();
    if (id == TIMER_MOVE && MovementOf(s.Movement) != MOVEMENT_CENTERED) MoveStep();
    if (id == TIMER_CHANGE && s.Change == CHANGE_AFTER_SECONDS && !m_bPreview && !g_bCheckingPassword) NextPicture();
    if (id == TIMER_NEXT) NextPicture();
}

BOOL CShowWnd::OnEraseBkgnd(CDC* dc) {
    // Opening a paint cycle validates the window: an erase sent while a top-level window is
    // shown is then not followed by a paint.
    CPaintDC paint(m_hWnd);
    CBrush brush(m_crBack);
    if (m_bFirstErase) {
        if (m_bShowTicker) {
            TickerClearBand();
            ErasePicture(m_effect, Height(m_ticker.m_rcTickerBand));
            TickerStep(TRUE);
        } else {
            ErasePicture(m_effect, 1);
        }
    } else {
        dc->FillRect(&m_rcClient, brush);
    }
    ShowStatusText();
    DrawPicture(dc, m_bFirstErase);
    m_bFirstErase = FALSE;
    return FALSE;
}

void CShowWnd::ShowStatusText() {
    const CString& currentFile = m_pApp->Settings().CurrentFile;
    if (currentFile.IsEmpty()) ShowMessageText(MESSAGE_NO_IMAGE);
    else if (m_loadState == MESSAGE_LOAD_FAILED) ShowMessageText(MESSAGE_LOAD_FAILED, currentFile);
}

void CShowWnd::OnPaint() {
    CPaintDC paint(m_hWnd);
    CBrush brush(m_pApp->Settings().BackColor);
    paint.FillRect(&m_rcClient, brush);
    // A paint follows the first erase of a child window and would wipe its status text.
    ShowStatusText();
    CClientDC dc(m_hWnd);
    DrawPicture(&dc, TRUE);
}

BOOL CShowWnd::NextPicture() {
    SaverSettings& s = m_pApp->Settings();
    m_transitions.m_bAbort = FALSE;
    const CString previousFile = s.CurrentFile;
    m_pApp->AdvanceCurrentFile();
    if (m_bShowTicker) {
        TickerClearBand();
        TickerStep(TRUE);
    }
    if (s.CurrentFile == previousFile) return FALSE;

    m_pImage.reset();
    if (m_bPictureShown) {
        m_prevWidth = m_drawWidth;
        m_prevHeight = m_drawHeight;
        m_prevX = m_x;
        m_prevY = m_y;
        m_bPictureShown = FALSE;
    }
    if (!LoadPicture(s.CurrentFile)) {
        // The old picture stays on screen under the message.
        ShowMessageText(s.CurrentFile.IsEmpty() ? MESSAGE_NO_IMAGE : MESSAGE_LOAD_FAILED, s.CurrentFile);
        m_loadState = MESSAGE_LOAD_FAILED;
        return TRUE;
    }
    // A status text reaches beyond the old picture; after one, the whole area is cleared.
    ErasePicture(m_effect, m_loadState == MESSAGE_LOAD_FAILED ? WholeAreaEraseBand() : 0);
    CClientDC dc(m_hWnd);
    DrawPicture(&dc, TRUE);
    m_loadState = 0;
    m_bPictureShown = TRUE;
    return TRUE;
}

int CShowWnd::WholeAreaEraseBand() const {
    const int band = Height(m_ticker.m_rcTickerBand);
    return m_bShowTicker && !m_bPreview && band > 1 ? band : 1;
}

BOOL CShowWnd::ShowMessageText(int kind, const CString& text) {
    CClientDC dc(m_hWnd);
    RECT window = {};
    GetWindowRect(&window);
    // No file has a path longer than MAX_PATH; a longer text (a damaged list) is cut there,
    // since a line far wider than the screen breaks the display connection under Wine.
    const CString message = kind == MESSAGE_NO_IMAGE ? CString(kNoImageText) : kLoadFailedText + text.Left(MAX_PATH);
    dc.SetBkColor(kMessageBack);
    dc.SetTextAlign(TA_CENTER | TA_UPDATECP);
    ::MoveToEx(dc, (window.right - window.left) / 2, Height(window) / 2, nullptr);
    dc.TextOut(0, 0, message, message.GetLength());
    return TRUE;
}

void CShowWnd::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    // F9 belongs to the full-screen window, which turns it into the next picture.
    if (key == VK_F9) return;
    CWnd::OnKeyDown(key, repeat, flags);
}

void CShowWnd::OnSize(UINT type, int cx, int cy) { CWnd::OnSize(type, cx, cy); }

void CShowWnd::OnDestroy() {
    if (m_moveTimer) KillTimer(TIMER_MOVE);
    if (m_changeTimer) KillTimer(TIMER_CHANGE);
    m_backBrush.DeleteObject();
    CWnd::OnDestroy();
}

BOOL CShowWnd::DestroyWindow() {
    ReleaseDrawingResources();
    if (m_moveTimer) KillTimer(TIMER_MOVE);
    if (m_tickerTimer) KillTimer(TIMER_TICKER);
    if (m_changeTimer) KillTimer(TIMER_CHANGE);
    m_moveTimer = m_tickerTimer = m_changeTimer = 0;
    m_pImage.reset();
    return CWnd::DestroyWindow();
}

void CShowWnd::PostNcDestroy() {
    m_pImage.reset();
    if (m_bAutoDelete) delete this;
}

int CShowWnd::TickerInit() {
    const COLORREF back = m_pApp ? m_pApp->Settings().BackColor : m_ticker.m_crTickerBack;
    return m_ticker.Init(m_hWnd, back, m_rcDesktop);
}

void CShowWnd::TickerStep(BOOL forced) {
    m_ticker.Step(m_hWnd, m_pApp ? &m_pApp->Settings() : nullptr, m_startTime, m_backBrush, forced);
}

void CShowWnd::TickerClearBand() { m_ticker.ClearBand(m_hWnd, m_backBrush); }

int CShowWnd::ComposeTickerText() {
    return m_ticker.Compose(m_hWnd, m_pApp ? &m_pApp->Settings() : nullptr, m_startTime, m_backBrush);
}

void CShowWnd::RevealPicture(CDC* dc, int effect) {
    if (m_bPreview) effect = 0;
    if (dc == nullptr) return;
    const DcTransitionCanvas::Picture picture = {m_backBuffer.Dc(), m_x, m_y, m_drawWidth, m_drawHeight};
    m_transitions.Reveal(dc->GetSafeHdc(), picture, m_backBrush, effect);
}

int CShowWnd::ErasePicture(int effect, int band) {
    if (m_bPreview) effect = 0;
    RECT client = {};
    GetClientRect(&client);
    const EraseArea area = ChooseEraseArea(band, EraseArea{m_prevX, m_prevY, m_prevWidth, m_prevHeight}, client);
    m_transitions.Erase(m_hWnd, area, m_backBrush, effect);
    return 1;
}

void CShowWnd::TransitionDelay(int milliseconds) { m_transitions.Pause(milliseconds); }

int CShowWnd::ChooseRandomEffect() { return EffectFromRandom(NextRandom()); }
