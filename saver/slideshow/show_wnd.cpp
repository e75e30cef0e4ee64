#include "saver/slideshow/show_wnd.h"

#include "framework/code_page_text.h"
#include "framework/window_dpi.h"
#include "saver/core/picture_geometry.h"
#include "saver/core/picture_order.h"
#include "saver/core/pix_format.h"
#include "saver/core/random.h"
#include "saver/resources/resource_ids.h"
#include "saver/slideshow/current_file_advance.h"
#include "saver/slideshow/picture_dealer.h"
#include "saver/slideshow/process_flags.h"
#include "saver/slideshow/screen_colours.h"
#include "saver/slideshow/slideshow_host.h"
#include "saver/slideshow/slideshow_timing.h"
#include "saver/transitions/effect_choice.h"

namespace {
constexpr char kNoImageText[] = "No Image was selected.  Run SETUP to select an image.";
constexpr char kLoadFailedText[] = "Unable to load file: ";
constexpr COLORREF kMessageBack = RGB(255, 0, 0);

// Title of the system's password dialog; the pointer stays visible while it is up.
constexpr char kPasswordDialogTitle[] = "Windows Screen Saver";

int Height(const RECT& rect) { return rect.bottom - rect.top; }

// Hides the pointer, keeping the display count at -1 however often pictures load.
void HidePointer() {
    if (::ShowCursor(FALSE) < -1) ::ShowCursor(TRUE);
}

SIZE PrimaryScreenSize() { return SIZE{::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}; }

// The ticker names the window's own picture, which on several monitors need not be the
// one dealt last: the record holds it for the length of one ticker operation.
class PictureInRecord {
public:
    // The pointer stays NULL when there is no record or it already names this picture; constructor
    // and destructor then both do nothing.
    PictureInRecord(SaverSettings* settings, const CString& picture)
        : m_pSettings(settings && settings->CurrentFile != picture ? settings : nullptr) {
        if (!m_pSettings) return;
        m_saved = m_pSettings->CurrentFile;
        m_pSettings->CurrentFile = picture;
    }
    // Without this the next advance would start from this window's picture instead of the one
    // dealt last.
    ~PictureInRecord() {
        if (m_pSettings) m_pSettings->CurrentFile = m_saved;
    }
    PictureInRecord(const PictureInRecord&) = delete;
    PictureInRecord& operator=(const PictureInRecord&) = delete;

private:
    SaverSettings* m_pSettings;
    CString m_saved;
};
}  // namespace

BEGIN_MESSAGE_MAP(CShowWnd, CWnd)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_CREATE()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_DPICHANGED, OnDpiChanged)
END_MESSAGE_MAP()

CShowWnd::CShowWnd() = default;

CShowWnd::~CShowWnd() { Teardown(); }

void CShowWnd::Teardown() {
    if (m_hWnd) {
        if (m_moveTimer) KillTimer(TIMER_MOVE);
        if (m_tickerTimer) KillTimer(TIMER_TICKER);
        if (m_changeTimer) KillTimer(TIMER_CHANGE);
    }
    m_moveTimer = m_tickerTimer = m_changeTimer = 0;
    ThePictureDealer().Leave(this);
    m_ticker.ReleaseFont();
    m_stage.Release();
    m_backBrush.DeleteObject();
}

void CShowWnd::ShowBesidePrimary(SIZE primary, int position, int count) {
    m_bBesidePrimary = TRUE;
    m_primarySize = primary;
    m_monitorPosition = position;
    m_monitorCount = count;
}

// Beside the primary this measures the window's own client area, so it needs a created window.
RECT CShowWnd::ScreenRect() const {
    if (m_bBesidePrimary) {
        RECT client = {};
        ::GetClientRect(m_hWnd, &client);
        return client;
    }
    const SIZE primary = PrimaryScreenSize();
    return RECT{0, 0, primary.cx, primary.cy};
}

BOOL CShowWnd::CreateShowWindow(DWORD extendedStyle, DWORD style, const RECT& rect, HWND parent) {
    // Being static, the result of the first call is kept even when it is NULL: after a failed
    // registration later calls return FALSE without another try.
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
    // The ticker runs along the primary monitor only.
    m_bShowTicker = s.ShowTicker && !m_bBesidePrimary;
    if (!m_bBesidePrimary) m_primarySize = PrimaryScreenSize();
    m_ticker.m_crFont = s.FontColor;
    m_ticker.m_bTickerStill = s.UseMovement;
    UseDpi(WindowDpi(m_hWnd));

    SeedRandomFromClock();
    int effect = s.CurrentTransitionEffect;
    if (!s.EnableTransitionEffect) effect = 0;
    else if (s.AutoTransitionEffect) effect = ChooseRandomEffect();
    m_stage.SetEffect(effect, s.AutoTransitionEffect);

    ChooseFirstPicture();

    m_backBrush.CreateSolidBrush(m_crBack);
    m_stage.Open(m_hWnd, m_backBrush, WindowShowsTrueColour(m_hWnd));
    m_rcDesktop = ScreenRect();
    if (m_bShowTicker) {
        TickerInit();
        m_ticker.m_tickerX = (m_ticker.m_rcTickerBand.right - m_ticker.m_rcTickerBand.left) / 3;
        m_rcDesktop.bottom -= Height(m_ticker.m_rcTickerBand);
    }

    RECT client = {};
    GetClientRect(&client);
    m_bPreview = Height(m_rcDesktop) > Height(client);
    m_stage.SetArea(client, !m_bPreview && m_bShowTicker ? Height(m_ticker.m_rcTickerBand) : 0, m_bPreview);
    g_bPreview = m_bPreview;

    m_changeInterval = ChangeInterval(s.Change, s.ChangeTime);
    m_moveTimer = SetTimer(TIMER_MOVE, m_moveInterval);
    m_tickerTimer = SetTimer(TIMER_TICKER, TICKER_INTERVAL_MS);
    m_firstChangeDelay = FirstChangeDelay(m_changeInterval, m_monitorPosition, m_monitorCount);
    if (m_changeInterval) m_changeTimer = SetTimer(TIMER_CHANGE, static_cast<UINT>(m_firstChangeDelay));

    m_stage.SetShown(FALSE);
    if (LoadPicture(m_strPicture)) {
        m_loadState = LOAD_OK;
        m_stage.SetShown(TRUE);
    } else {
        ShowMessageText(MESSAGE_LOAD_FAILED, m_strPicture);
        m_loadState = LOAD_FAILED;
    }
    m_startTime = CTime::GetCurrentTime();
    return 0;
}

BOOL CShowWnd::LoadPicture(const CString& path) {
    if (!m_hWnd || !::IsWindow(m_hWnd)) return FALSE;
    if (!m_bPreview && !::FindWindowA(nullptr, kPasswordDialogTitle)) HidePointer();
    // Only .pix pictures are shown, whatever else the library could read.
    if (!IsPictureFileName(path)) return FALSE;
    const SaverSettings& s = m_pApp->Settings();
    const RECT screen = ScreenRect();
    const PictureSize maximum =
        MaximumSize(ShareOfPrimary(s.MaxWidth, screen.right - screen.left, m_primarySize.cx),
                    ShareOfPrimary(s.MaxHeight, screen.bottom - screen.top, m_primarySize.cy), m_rcDesktop);
    return m_stage.Load(path, maximum, s.Stretch, Height(m_rcDesktop));
}

void CShowWnd::UseDpi(int dpi) {
    const SaverSettings& s = m_pApp->Settings();
    m_ticker.SetFont(s.TickerFont, dpi);
    const FloatPace pace = FloatPaceAtDpi(MoveInterval(MOVEMENT_FLOAT, s.FloatSpeed, s.RandomSpeed), dpi);
    m_stage.SetFloatStep(pace.stepIn96ths);
    m_moveInterval = MovementOf(s.Movement) == MOVEMENT_FLOAT ? pace.interval
                                                             : MoveInterval(s.Movement, s.FloatSpeed, s.RandomSpeed);
    if (m_moveTimer) m_moveTimer = SetTimer(TIMER_MOVE, m_moveInterval);
}

LRESULT CShowWnd::OnDpiChanged(WPARAM dpi, LPARAM) {
    // A change met in a transition's pause waits for the first timer tick after the effect.
    if (m_stage.InTransition()) {
        m_pendingDpi = HIWORD(dpi);
        return 0;
    }
    // The window keeps covering its monitor, whose pixels stay as they are: the suggested
    // rectangle is for windows sized in 96-DPI units, which this one is not.
    FollowDpi(HIWORD(dpi));
    return 0;
}

void CShowWnd::FollowDpi(int dpi) {
    UseDpi(dpi);
    if (!m_bShowTicker) return;
    // The band stands at the bottom of the whole screen, the desktop ends above it.
    m_rcDesktop.bottom += Height(m_ticker.m_rcTickerBand);
    TickerInit();
    m_ticker.m_tickerX = (m_ticker.m_rcTickerBand.right - m_ticker.m_rcTickerBand.left) / 3;
    const int band = Height(m_ticker.m_rcTickerBand);
    m_rcDesktop.bottom -= band;
    RECT client = {};
    GetClientRect(&client);
    m_stage.SetArea(client, m_bPreview ? 0 : band, m_bPreview);
    const BOOL shown = m_stage.IsShown() && LoadPicture(m_strPicture);
    CClientDC dc(m_hWnd);
    dc.FillRect(&client, m_backBrush);
    if (shown) {
        m_stage.Draw(&dc, FALSE);
    } else if (m_stage.IsShown()) {
        m_loadState = LOAD_FAILED;
    }
    m_stage.SetShown(shown);
    ShowStatusText();
    TickerStep(TRUE);
}

void CShowWnd::ChooseFirstPicture() {
    SaverSettings& s = m_pApp->Settings();
    if (m_bBesidePrimary) {
        // Pictures that never change keep the run's position where the primary left it.
        const CString position = s.CurrentFile;
        DealNextPicture();
        // Only the record goes back; m_strPicture keeps the dealt path, which this window shows.
        if (s.Change == CHANGE_NEVER && s.CurrentFile != position) {
            s.CurrentFile = position;
            m_pApp->WriteCurrentFile();
        }
        return;
    }
    if (s.CurrentFile.IsEmpty() && ShowsShuffledRound(s)) {
        // From no position the move opens a shuffled round on the picture shown now; a
        // second move would count that one as shown without showing it.
        m_pApp->AdvanceCurrentFile();
    } else {
        if (s.CurrentFile.IsEmpty()) m_pApp->AdvanceCurrentFile();
        // When pictures change, the run starts one past the stored picture. When they never change
        // it stays there, unless a file list is in use that does not contain it.
        if (s.Change != CHANGE_NEVER) m_pApp->AdvanceCurrentFile();
        else if (s.FileMode == SOURCE_FILE_LIST && !m_pApp->IsInFileList(s.CurrentFile)) m_pApp->AdvanceCurrentFile();
    }
    m_strPicture = s.CurrentFile;
    // The choice above went past the dealer, so the dealer is told of it here.
    ThePictureDealer().Show(this, m_strPicture);
}

BOOL CShowWnd::DealNextPicture() {
    const BOOL moved =
        ThePictureDealer().DealNext(this, m_pApp->Settings(), [this] { return m_pApp->AdvanceCurrentFile(); });
    // The path is taken even when the move failed, so it agrees with the record in either case.
    m_strPicture = m_pApp->Settings().CurrentFile;
    return moved;
}

void CShowWnd::OnTimer(UINT_PTR id) {
    if (id == TIMER_TICKER && m_bShowTicker) TickerStep(FALSE);
    // Transition pauses dispatch messages: a tick inside an effect only moves the ticker.
    if (m_stage.InTransition()) return;
    if (m_pendingDpi) {
        FollowDpi(m_pendingDpi);
        m_pendingDpi = 0;
    }
    const SaverSettings& s = m_pApp->Settings();
    if (id == TIMER_MOVE && MovementOf(s.Movement) != MOVEMENT_CENTERED) m_stage.MoveStep(s.Movement);
    if (id == TIMER_CHANGE && m_firstChangeDelay != m_changeInterval) {
        // The first change of a staggered window came; the rest follow at the interval.
        m_firstChangeDelay = m_changeInterval;
        SetTimer(TIMER_CHANGE, static_cast<UINT>(m_changeInterval));
    }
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
            m_stage.Erase(m_stage.Effect(), Height(m_ticker.m_rcTickerBand));
            TickerStep(TRUE);
        } else {
            m_stage.Erase(m_stage.Effect(), ERASE_WHOLE_AREA);
        }
    } else {
        dc->FillRect(&m_stage.Area(), brush);
    }
    ShowStatusText();
    m_stage.Draw(dc, m_bFirstErase);
    m_bFirstErase = FALSE;
    return FALSE;
}

void CShowWnd::ShowStatusText() {
    // An empty path wins over a failed load, since NextPicture records LOAD_FAILED for an empty
    // path too.
    if (m_strPicture.IsEmpty()) ShowMessageText(MESSAGE_NO_IMAGE);
    else if (m_loadState == LOAD_FAILED) ShowMessageText(MESSAGE_LOAD_FAILED, m_strPicture);
}

void CShowWnd::OnPaint() {
    CPaintDC paint(m_hWnd);
    CBrush brush(m_pApp->Settings().BackColor);
    paint.FillRect(&m_stage.Area(), brush);
    // A paint follows the first erase of a child window and would wipe its status text.
    ShowStatusText();
    CClientDC dc(m_hWnd);
    m_stage.Draw(&dc, TRUE);
}

BOOL CShowWnd::NextPicture() {
    m_stage.ClearAbort();
    const CString previousFile = m_strPicture;
    DealNextPicture();
    if (m_bShowTicker) {
        TickerClearBand();
        TickerStep(TRUE);
    }
    if (m_strPicture == previousFile) return FALSE;

    m_stage.Forget();
    if (!LoadPicture(m_strPicture)) {
        // The old picture stays on screen under the message.
        ShowMessageText(m_strPicture.IsEmpty() ? MESSAGE_NO_IMAGE : MESSAGE_LOAD_FAILED, m_strPicture);
        m_loadState = LOAD_FAILED;
        return TRUE;
    }
    // A status text reaches beyond the old picture; after one, the whole area is cleared.
    m_stage.Erase(m_stage.Effect(), m_loadState == LOAD_FAILED ? WholeAreaEraseBand() : ERASE_OLD_PICTURE);
    CClientDC dc(m_hWnd);
    m_stage.Draw(&dc, TRUE);
    m_loadState = LOAD_OK;
    m_stage.SetShown(TRUE);
    return TRUE;
}

int CShowWnd::WholeAreaEraseBand() const {
    const int band = Height(m_ticker.m_rcTickerBand);
    // A height no greater than ERASE_WHOLE_AREA could be taken for one of the erase codes, so it
    // is not passed on.
    return m_bShowTicker && !m_bPreview && band > ERASE_WHOLE_AREA ? band : ERASE_WHOLE_AREA;
}

BOOL CShowWnd::ShowMessageText(MessageKind kind, const CString& text) {
    CClientDC dc(m_hWnd);
    RECT window = {};
    GetWindowRect(&window);
    // No file has a path longer than MAX_PATH characters; a longer text (a damaged list) is cut
    // there, since a line far wider than the screen breaks the display connection under Wine.
    const CString message = kind == MESSAGE_NO_IMAGE ? CString(kNoImageText)
                                                     : kLoadFailedText + CString(LeftCharacters(text.str(), MAX_PATH).c_str());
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
    // A child destroyed along with its parent comes here without passing through DestroyWindow;
    // the handle is still valid for killing the timers.
    Teardown();
    CWnd::OnDestroy();
}

BOOL CShowWnd::DestroyWindow() {
    Teardown();
    return CWnd::DestroyWindow();
}

void CShowWnd::PostNcDestroy() {
    m_stage.Release();
    if (m_bAutoDelete) delete this;
}

int CShowWnd::TickerInit() {
    const COLORREF back = m_pApp ? m_pApp->Settings().BackColor : m_ticker.m_crTickerBack;
    return m_ticker.Init(m_hWnd, back, m_rcDesktop);
}

void CShowWnd::TickerStep(BOOL forced) {
    SaverSettings* settings = m_pApp ? &m_pApp->Settings() : nullptr;
    const PictureInRecord picture(settings, m_strPicture);
    m_ticker.Step(m_hWnd, settings, m_startTime, m_backBrush, forced);
}

void CShowWnd::TickerClearBand() { m_ticker.ClearBand(m_hWnd, m_backBrush); }

int CShowWnd::ComposeTickerText() {
    SaverSettings* settings = m_pApp ? &m_pApp->Settings() : nullptr;
    const PictureInRecord picture(settings, m_strPicture);
    return m_ticker.Compose(m_hWnd, settings, m_startTime, m_backBrush);
}

int CShowWnd::ChooseRandomEffect() { return EffectFromRandom(NextRandom()); }
