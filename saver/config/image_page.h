#pragma once
#include "framework/afxwin.h"
#include "framework/controls.h"
#include "framework/propsheet.h"

// Second page: movement and its speed, and the largest size a picture is drawn at.
// Float and Random Positions keep a speed each; the slider edits the chosen one.
class CImagePropDialog : public CPropertyPage {
public:
    CImagePropDialog();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControls();

    int m_nRandomSpeed = 0;
    int m_nFloatSpeed = 0;
    int m_nScreenWidth;
    int m_nScreenHeight;
    CSpinButtonCtrl m_spinHeight;
    CSpinButtonCtrl m_spinWidth;
    CSliderCtrl m_sliderSpeed;
    int m_nMovement = 0;
    BOOL m_bStretchToMax = 0;
    DWORD m_dwSpeed = 0;
    DWORD m_dwMaxWidth = 0;
    DWORD m_dwMaxHeight = 0;
    // Pictures on the monitors beside the primary, or only the background colour there.
    BOOL m_bEveryMonitor = 0;

    DECLARE_MESSAGE_MAP()

protected:
    void OnMovementClicked();
    void OnHScroll(UINT code, UINT position, CWnd* scrollBar);
    void OnSpeedChanged();
    void OnSpeedLeft();
    void OnReadBack();
    void OnSpinClicked(NMHDR* header, LRESULT* result);

private:
    // Stores the slider's position as the speed of the chosen movement.
    void StoreSliderSpeed();
    void ShowSliderInSpeedField();
};
