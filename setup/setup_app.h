#pragma once
#include "framework/app.h"

// The installer's application object: runs its one dialog and ends.
class CSetupApp : public CWinApp {
public:
    BOOL InitInstance() override;
};
