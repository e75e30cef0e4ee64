#pragma once
#include "framework/afxwin.h"
#include "framework/controls.h"
#include "framework/propsheet.h"

// Fourth page: transition effects on or off, varied automatically or one chosen by name.
class CTransitions : public CPropertyPage {
public:
    CTransitions();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControls();

    CComboBox m_cbEffect;
    BOOL m_bAutoTransition = 0;
    BOOL m_bEnableTransition = 0;
    int m_nEffect = 0;

    DECLARE_MESSAGE_MAP()

protected:
    void OnChoiceClicked();
    void OnEffectSelected();
};
