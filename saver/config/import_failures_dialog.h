#pragma once
#include <string>
#include <vector>

#include "framework/dialog.h"

// Shows the lines of the photos an import could not bring in, one a line, to read and copy.
class CImportFailuresDialog : public CDialog {
public:
    CImportFailuresDialog(const std::vector<std::string>& lines, CWnd* parent);
    BOOL OnInitDialog() override;

private:
    const std::vector<std::string>& m_lines;
};
