/*
 * Builds the strings that Setup stores in the registry and in system.ini.
 */
#include "setup/install_values.h"

#include "framework/product_identity.h"

CString SaverSettingsKeyPath(const CString& productKey) {
    return CString("Software\\") + kCompanyKey + "\\" + productKey + "\\" + kSettingsSection;
}

CString BuildFilesValue(const CString& pictureDir, const std::vector<CString>& pictures) {
    CString value;
    // Pictures a.pix and b.pix in C:\W give "C:\W\a.pix|C:\W\b.pix|"; an empty list gives an empty
    // value.
    for (const CString& name : pictures) value += pictureDir + "\\" + name + "|";
    return value;
}

CString ScreenSaverIniValue(const CString& fullPath, const CString& shortPath) {
    return shortPath.IsEmpty() ? fullPath : shortPath;
}
