#pragma once
#include "framework/afxwin.h"
#include "framework/propsheet.h"

// Third page: what the ticker line shows, its formats, movement, font and colour.
// The font and colour dialogs write into the settings record directly.
class CTickerPropPage : public CPropertyPage {
public:
    CTickerPropPage();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControls();
    void PaintColorSwatch();

    int m_nDateFormat = 0;
    CString m_strPersonalMessage;
    BOOL m_bIncludeExtension = 0;
    BOOL m_bIncludePath = 0;
    BOOL m_bNoMovement = 0;
    BOOL m_bShowDate = 0;
    BOOL m_bShowElapsedTime = 0;
    BOOL m_bShowFileName = 0;
    BOOL m_bShowPersonalMessage = 0;
    BOOL m_bShowTicker = 0;
    BOOL m_bShowTime = 0;
    int m_nTimeFormat = 0;
    BOOL m_bShowMillenniumCountDown = 0;
    COLORREF m_crFontColor = 0;

    DECLARE_MESSAGE_MAP()

protected:
    void OnChoiceClicked();
    void OnSelectFont();
    void OnSelectFontColor();
    void OnPaint();
};
