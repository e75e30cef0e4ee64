/*
 * Shows the background colour as a swatch and lets the user change it. The colour lives in the
 * shared settings record, not in the page: the dialog's choice goes straight into it, and each
 * painting reads it from there.
 */
#include "saver/config/background_page.h"

#include "framework/common_dialogs.h"
#include "saver/settings/settings_record.h"
#include "saver/config/color_swatch.h"
#include "saver/resources/config_ids.h"

BEGIN_MESSAGE_MAP(CBackgroundPP, CPropertyPage)
    ON_BN_CLICKED(IDC_CHANGE_BACK_COLOR, OnChangeColor)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CBackgroundPP::CBackgroundPP() : CPropertyPage(IDD_BACKGROUND) {}

BOOL CBackgroundPP::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    PaintColorSwatch();
    return TRUE;
}

// The leading :: in the body picks the free function; without it the name would mean this method.
void CBackgroundPP::PaintColorSwatch() {
    ::PaintColorSwatch(GetDlgItem(IDC_BACK_COLOR_SWATCH), CurrentSettingsRecord()->Settings().BackColor);
}

void CBackgroundPP::OnChangeColor() {
    SaverSettings& settings = CurrentSettingsRecord()->Settings();
    CColorDialog dialog(settings.BackColor, 0, this);
    if (dialog.DoModal() == IDOK) settings.BackColor = dialog.GetColor();
    SetModified(TRUE);
    UpdateData(TRUE);
    PaintColorSwatch();
}

void CBackgroundPP::OnPaint() {
    // Default handling comes first, since it validates the window; the swatch then goes on top.
    Default();
    PaintColorSwatch();
}
