#pragma once
#include <string>
#include <vector>

#include "saver/settings/saver_settings.h"

// Whether a value of the saver's key holds text; every other value is a number.
inline bool IsTextSetting(const std::string& name) {
    return name == "FaceName" || name == "PersonalMessage" || name == "Files" || name == "Current File" ||
           name == "Last Dir" || name == "Directory" || name == "Photo Folders";
}

// The names of the number values, in table order.
inline std::vector<std::string> NumberSettingNames() {
    std::vector<std::string> names;
    for (int i = 0; i < SettingsValueCount(); ++i)
        if (!IsTextSetting(SettingsValueName(i))) names.push_back(SettingsValueName(i));
    return names;
}
