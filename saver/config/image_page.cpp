/*
 * Runs the page for movement, speed and maximum picture size. The slider and the speed field
 * mirror each other, and the slider's position is stored in the speed member of the chosen
 * movement. Reading the controls back also marks the page as changed, so several handlers do
 * nothing but start an exchange.
 */
#include "saver/config/image_page.h"

#include <cstdlib>

#include "framework/ddx_functions.h"
#include "saver/config/page_rules.h"
#include "saver/resources/config_ids.h"
#include "saver/settings/setting_values.h"

namespace {
constexpr int kSlowest = 0;
constexpr int kFastest = 100;
constexpr int kTickEvery = 25;
}

BEGIN_MESSAGE_MAP(CImagePropDialog, CPropertyPage)
    ON_BN_CLICKED(IDC_FLOAT, OnMovementClicked)
    ON_BN_CLICKED(IDC_RANDOM_POSITIONS, OnMovementClicked)
    ON_BN_CLICKED(IDC_CENTERED, OnMovementClicked)
    ON_WM_HSCROLL()
    ON_EN_CHANGE(IDC_SPEED, OnSpeedChanged)
    ON_EN_KILLFOCUS(IDC_SPEED, OnSpeedLeft)
    ON_EN_CHANGE(IDC_MAX_WIDTH, OnReadBack)
    ON_EN_CHANGE(IDC_MAX_HEIGHT, OnReadBack)
    ON_BN_CLICKED(IDC_STRETCH, OnReadBack)
    ON_BN_CLICKED(IDC_EVERY_MONITOR, OnReadBack)
    ON_NOTIFY(NM_CLICK, IDC_WIDTH_SPIN, OnSpinClicked)
    ON_NOTIFY(NM_CLICK, IDC_HEIGHT_SPIN, OnSpinClicked)
END_MESSAGE_MAP()

CImagePropDialog::CImagePropDialog() : CPropertyPage(IDD_IMAGE) {
    // The maximum size is measured on the primary monitor (other monitors take the same
    // share of theirs), so it is bounded by the primary, not by the desktop of them all.
    m_nScreenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    m_nScreenHeight = ::GetSystemMetrics(SM_CYSCREEN);
}

void CImagePropDialog::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEIGHT_SPIN, m_spinHeight);
    DDX_Control(pDX, IDC_WIDTH_SPIN, m_spinWidth);
    DDX_Control(pDX, IDC_SPEED_SLIDER, m_sliderSpeed);
    DDX_Radio(pDX, IDC_FLOAT, m_nMovement);
    DDX_Check(pDX, IDC_STRETCH, m_bStretchToMax);
    DDX_Check(pDX, IDC_EVERY_MONITOR, m_bEveryMonitor);
    DDX_Text(pDX, IDC_SPEED, m_dwSpeed);
    DDV_MinMaxDWord(pDX, m_dwSpeed, kSlowest, kFastest);
    DDX_Text(pDX, IDC_MAX_WIDTH, m_dwMaxWidth);
    // The screen sizes are set in the constructor, so they are known before the first exchange. 0
    // is accepted as well as the full width.
    DDV_MinMaxDWord(pDX, m_dwMaxWidth, 0, static_cast<DWORD>(m_nScreenWidth));
    DDX_Text(pDX, IDC_MAX_HEIGHT, m_dwMaxHeight);
    DDV_MinMaxDWord(pDX, m_dwMaxHeight, 0, static_cast<DWORD>(m_nScreenHeight));
    // Every exchange counts as a change, so opening the page already enables Apply.
    SetModified(TRUE);
}

BOOL CImagePropDialog::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // The slider confines its position to its range, so the range is set before UpdateControls
    // places it.
    m_sliderSpeed.SetRange(kSlowest, kFastest, FALSE);
    m_sliderSpeed.SetTicFreq(kTickEvery);
    m_spinWidth.SetRange(0, m_nScreenWidth);
    m_spinHeight.SetRange(0, m_nScreenHeight);
    UpdateControls();
    return TRUE;
}

void CImagePropDialog::UpdateControls() {
    ApplyControlRules(*this, ImagePageRules(m_nMovement));
    // Loads the speed belonging to the chosen movement. When the pictures are centered neither
    // branch runs, and the slider stays where it was.
    if (m_nMovement == MOVEMENT_FLOAT) m_sliderSpeed.SetPos(m_nFloatSpeed);
    else if (m_nMovement == MOVEMENT_RANDOM) m_sliderSpeed.SetPos(m_nRandomSpeed);
    ShowSliderInSpeedField();
}

void CImagePropDialog::ShowSliderInSpeedField() {
    // Room for any 32-bit number: the longest, -2147483648, takes 11 characters and the NUL.
    char text[16];
    wsprintfA(text, "%d", m_sliderSpeed.GetPos());
    SetDlgItemText(IDC_SPEED, text);
}

// Relies on m_nMovement being current; a stale value would put the speed under the other movement.
// With centered pictures nothing is stored.
void CImagePropDialog::StoreSliderSpeed() {
    if (m_nMovement == MOVEMENT_FLOAT) m_nFloatSpeed = m_sliderSpeed.GetPos();
    else if (m_nMovement == MOVEMENT_RANDOM) m_nRandomSpeed = m_sliderSpeed.GetPos();
}

void CImagePropDialog::OnMovementClicked() {
    SetModified(TRUE);
    // Fetches the new movement before UpdateControls picks a speed. With Float at 30 and Random
    // Positions at 70, clicking the latter moves the slider to 70 and leaves Float's 30 alone.
    UpdateData(TRUE);
    UpdateControls();
}

void CImagePropDialog::OnHScroll(UINT code, UINT position, CWnd* scrollBar) {
    // Ends a slider movement whose positions have already been reported by the preceding messages.
    if (code == TB_ENDTRACK) return;
    // Other controls can send horizontal scroll messages too; only the slider's may change the
    // speed.
    if (scrollBar && scrollBar->m_hWnd == m_sliderSpeed.m_hWnd) {
        ShowSliderInSpeedField();
        StoreSliderSpeed();
    }
    // Runs after the field has been rewritten, so m_dwSpeed receives the slider's new number.
    UpdateData(TRUE);
    CPropertyPage::OnHScroll(code, position, scrollBar);
}

void CImagePropDialog::OnSpeedChanged() {
    // The slider keeps the number within its range; text that is no number reads as 0.
    m_sliderSpeed.SetPos(std::atoi(GetDlgItemText(IDC_SPEED)));
    // Stores the slider's confined position, not the typed text: typing 250 stores 100, though the
    // field still shows 250.
    StoreSliderSpeed();
    SetModified(TRUE);
}

// The typed speed is checked against its range here, once the field is left, rather than during
// typing.
void CImagePropDialog::OnSpeedLeft() {
    SetModified(TRUE);
    UpdateData(TRUE);
}

// Needs no SetModified of its own, since a completed DoDataExchange calls it.
void CImagePropDialog::OnReadBack() { UpdateData(TRUE); }

void CImagePropDialog::OnSpinClicked(NMHDR*, LRESULT* result) {
    UpdateData(TRUE);
    *result = 0;
}
