#include <gtest/gtest.h>

#include "saver/app/background_import.h"
#include "saver/settings/setting_values.h"

namespace {

TEST(BackgroundImport, OnlyAFullScreenRunOfMyPhotosOnMainsWithNoOtherImport) {
    struct Case {
        const char* what;
        BackgroundImportState state;
        bool starts;
    };
    const Case cases[] = {
        {"all set", {RunMode::FullScreen, SOURCE_MY_PHOTOS, TRUE, PowerSource::Mains, false}, true},
        {"power unknown counts as mains", {RunMode::FullScreen, SOURCE_MY_PHOTOS, TRUE, PowerSource::Unknown, false},
         true},
        {"any non-zero choice is on", {RunMode::FullScreen, SOURCE_MY_PHOTOS, 7, PowerSource::Mains, false}, true},
        {"on battery", {RunMode::FullScreen, SOURCE_MY_PHOTOS, TRUE, PowerSource::Battery, false}, false},
        {"another import runs", {RunMode::FullScreen, SOURCE_MY_PHOTOS, TRUE, PowerSource::Mains, true}, false},
        {"choice off", {RunMode::FullScreen, SOURCE_MY_PHOTOS, FALSE, PowerSource::Mains, false}, false},
        {"preview", {RunMode::Preview, SOURCE_MY_PHOTOS, TRUE, PowerSource::Mains, false}, false},
        {"configuration", {RunMode::Configure, SOURCE_MY_PHOTOS, TRUE, PowerSource::Mains, false}, false},
        {"password change", {RunMode::PasswordChange, SOURCE_MY_PHOTOS, TRUE, PowerSource::Mains, false}, false},
        {"a directory", {RunMode::FullScreen, SOURCE_DIRECTORY, TRUE, PowerSource::Mains, false}, false},
        {"the file list", {RunMode::FullScreen, SOURCE_FILE_LIST, TRUE, PowerSource::Mains, false}, false},
        {"an unknown source", {RunMode::FullScreen, 5, TRUE, PowerSource::Mains, false}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ShouldImportWhileRunning(c.state), c.starts) << c.what;
}

TEST(BackgroundImport, PowerSourceFromTheLineStatus) {
    EXPECT_EQ(PowerSourceOfLineStatus(0), PowerSource::Battery);
    EXPECT_EQ(PowerSourceOfLineStatus(1), PowerSource::Mains);
    EXPECT_EQ(PowerSourceOfLineStatus(255), PowerSource::Unknown);
    EXPECT_EQ(PowerSourceOfLineStatus(2), PowerSource::Unknown);
}

}  // namespace
