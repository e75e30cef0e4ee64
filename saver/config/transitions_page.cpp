/*
 * Lets the user switch transition effects on, have them varied automatically or pick one by name.
 * OnInitDialog fills the list with effect names and selects the one in the settings record; a
 * later pick is turned back into its code in m_nEffect. The two check boxes travel through
 * DoDataExchange into the members that UpdateControls reads.
 */
#include "saver/config/transitions_page.h"

#include "framework/ddx_functions.h"
#include "saver/settings/settings_record.h"
#include "saver/config/page_rules.h"
#include "saver/resources/config_ids.h"
#include "saver/transitions/effect_names.h"

BEGIN_MESSAGE_MAP(CTransitions, CPropertyPage)
    ON_BN_CLICKED(IDC_ENABLE_TRANSITIONS, OnChoiceClicked)
    ON_BN_CLICKED(IDC_AUTO_TRANSITION, OnChoiceClicked)
    ON_CBN_SELCHANGE(IDC_TRANSITION_EFFECT, OnEffectSelected)
END_MESSAGE_MAP()

CTransitions::CTransitions() : CPropertyPage(IDD_TRANSITIONS) {}

void CTransitions::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    // This attaches m_cbEffect to its control, so the list can be filled only after the first
    // exchange.
    DDX_Control(pDX, IDC_TRANSITION_EFFECT, m_cbEffect);
    DDX_Check(pDX, IDC_AUTO_TRANSITION, m_bAutoTransition);
    DDX_Check(pDX, IDC_ENABLE_TRANSITIONS, m_bEnableTransition);
}

BOOL CTransitions::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (int code = FIRST_ANIMATED_EFFECT; code <= LAST_ANIMATED_EFFECT; ++code) m_cbEffect.AddString(EffectName(code));
    // A stored code without a name on the list leaves the list without a selection.
    const char* current = EffectName(CurrentSettingsRecord()->Settings().CurrentTransitionEffect);
    // Selecting from code sends no CBN_SELCHANGE, so m_nEffect stays as it was.
    if (*current) m_cbEffect.SelectString(-1, current);
    UpdateControls();
    return TRUE;
}

void CTransitions::UpdateControls() {
    ApplyControlRules(*this, TransitionsPageRules(m_bEnableTransition, m_bAutoTransition));
}

void CTransitions::OnChoiceClicked() {
    SetModified(TRUE);
    UpdateData(TRUE);
    UpdateControls();
}

void CTransitions::OnEffectSelected() {
    const int selected = m_cbEffect.GetCurSel();
    if (selected == CB_ERR) return;
    // The code comes from the entry's text, not its position, so it holds even if the list sorts
    // its entries.
    m_nEffect = EffectCode(m_cbEffect.GetLBText(selected));
}
