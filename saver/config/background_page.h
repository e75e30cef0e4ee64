#pragma once
#include "framework/afxwin.h"
#include "framework/propsheet.h"

// Fifth page: the background colour of the slideshow, chosen with the colour dialog.
class CBackgroundPP : public CPropertyPage {
public:
    CBackgroundPP();

    BOOL OnInitDialog() override;
    void PaintColorSwatch();

    DECLARE_MESSAGE_MAP()

protected:
    void OnChangeColor();
    void OnPaint();
};
