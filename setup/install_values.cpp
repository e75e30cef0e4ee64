#include "setup/install_values.h"

CString SaverSettingsKeyPath(const CString& productKey) {
    return "Software\\Tarvel Software\\" + productKey + "\\Pictavo Images Screen Saver";
}

CString BuildFilesValue(const CString& pictureDir, const std::vector<CString>& pictures) {
    CString value;
    for (const CString& name : pictures) value += pictureDir + "\\" + name + "|";
    return value;
}

CString ScreenSaverIniValue(const CString& fullPath, const CString& shortPath) {
    return shortPath.IsEmpty() ? fullPath : shortPath;
}
