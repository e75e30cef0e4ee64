#include "saver/config/ticker_page.h"

#include "framework/common_dialogs.h"
#include "framework/ddx_functions.h"
#include "framework/window_dpi.h"
#include "saver/settings/dpi_units.h"
#include "saver/settings/settings_record.h"
#include "saver/config/color_swatch.h"
#include "saver/config/page_rules.h"
#include "saver/resources/config_ids.h"

BEGIN_MESSAGE_MAP(CTickerPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SHOW_TICKER, OnChoiceClicked)
    ON_BN_CLICKED(IDC_SHOW_DATE, OnChoiceClicked)
    ON_BN_CLICKED(IDC_SHOW_TIME, OnChoiceClicked)
    ON_BN_CLICKED(IDC_SHOW_ELAPSED, OnChoiceClicked)
    ON_BN_CLICKED(IDC_SHOW_FILE_NAME, OnChoiceClicked)
    ON_BN_CLICKED(IDC_SHOW_MESSAGE, OnChoiceClicked)
    ON_BN_CLICKED(IDC_SELECT_FONT, OnSelectFont)
    ON_BN_CLICKED(IDC_SELECT_FONT_COLOR, OnSelectFontColor)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTickerPropPage::CTickerPropPage() : CPropertyPage(IDD_TICKER) {}

void CTickerPropPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_DATE_FORMAT, m_nDateFormat);
    DDX_Text(pDX, IDC_PERSONAL_MESSAGE, m_strPersonalMessage);
    DDX_Check(pDX, IDC_INCLUDE_EXTENSION, m_bIncludeExtension);
    DDX_Check(pDX, IDC_INCLUDE_PATH, m_bIncludePath);
    DDX_Check(pDX, IDC_NO_MOVEMENT, m_bNoMovement);
    DDX_Check(pDX, IDC_SHOW_DATE, m_bShowDate);
    DDX_Check(pDX, IDC_SHOW_ELAPSED, m_bShowElapsedTime);
    DDX_Check(pDX, IDC_SHOW_FILE_NAME, m_bShowFileName);
    DDX_Check(pDX, IDC_SHOW_MESSAGE, m_bShowPersonalMessage);
    DDX_Check(pDX, IDC_SHOW_TICKER, m_bShowTicker);
    DDX_Check(pDX, IDC_SHOW_TIME, m_bShowTime);
    DDX_CBIndex(pDX, IDC_TIME_FORMAT, m_nTimeFormat);
    DDX_Check(pDX, IDC_SHOW_COUNTDOWN, m_bShowMillenniumCountDown);
}

BOOL CTickerPropPage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    PaintColorSwatch();
    UpdateControls();
    return TRUE;
}

// The choices are filled by position, so their order here must be that of the fields in
// TickerChoices.
void CTickerPropPage::UpdateControls() {
    const TickerChoices choices{m_bShowTicker, m_bShowDate, m_bShowTime, m_bShowFileName, m_bShowPersonalMessage};
    ApplyControlRules(*this, TickerPageRules(choices));
}

// The call inside needs its leading :: because the plain name would find this method, which takes
// no arguments.
void CTickerPropPage::PaintColorSwatch() {
    ::PaintColorSwatch(GetDlgItem(IDC_FONT_COLOR_SWATCH), CurrentSettingsRecord()->Settings().FontColor);
}

// UpdateData must come before UpdateControls, which reads the members and would otherwise apply
// the rules to the state before the click.
void CTickerPropPage::OnChoiceClicked() {
    SetModified(TRUE);
    UpdateData(TRUE);
    UpdateControls();
}

void CTickerPropPage::OnSelectFont() {
    // The font is stored for 96 DPI and the dialog shows sizes at the screen's DPI: a font
    // chosen as 18 points stays 18 points on every screen.
    LOGFONTA& stored = CurrentSettingsRecord()->Settings().TickerFont;
    const int dpi = ScreenFontDpi();
    LOGFONTA shown = FontAtDpi(stored, dpi);
    CFontDialog dialog(&shown, CF_EFFECTS | CF_SCREENFONTS, this);
    if (dialog.DoModal() == IDOK) stored = StoredFontFromDpi(shown, dpi);
    SetModified(TRUE);
    UpdateData(TRUE);
}

void CTickerPropPage::OnSelectFontColor() {
    SaverSettings& settings = CurrentSettingsRecord()->Settings();
    CColorDialog dialog(settings.FontColor, 0, this);
    if (dialog.DoModal() == IDOK) {
        settings.FontColor = dialog.GetColor();
        // The member needs the colour too: CopySheetToRecord writes m_crFontColor over the
        // record's, so an old value left here would undo the choice.
        m_crFontColor = dialog.GetColor();
    }
    PaintColorSwatch();
    SetModified(TRUE);
    UpdateData(TRUE);
}

void CTickerPropPage::OnPaint() {
    // Default handling validates the update region; without it Windows would keep sending
    // WM_PAINT.
    Default();
    PaintColorSwatch();
}
