#include <gtest/gtest.h>

#include "framework/product_identity.h"

// The names the product is known by on every machine it was ever installed on: settings,
// installed files and the running-instance marker are found by them, so they never change.
TEST(ProductIdentity, NamesAreTheProductsOwn) {
    const struct {
        const char* actual;
        const char* expected;
    } names[] = {
        {kCompanyKey, "Tarvel Software"},
        {kProductTitle, "Pictavo Velorin Screen Saver"},
        {kSettingsSection, "Pictavo Images Screen Saver"},
        {kInstalledSaverName, "Pictavo Velorin.SCR"},
        {kPictureFolderName, "Orin_Pix"},
        {kFullScreenTitle, "Pictavo Images"},
        {kProductSettingsKey, "Software\\Tarvel Software\\Pictavo Velorin Screen Saver"},
        {kSettingsKeyPath, "Software\\Tarvel Software\\Pictavo Velorin Screen Saver\\Pictavo Images Screen Saver"},
    };
    for (const auto& name : names) EXPECT_STREQ(name.actual, name.expected);
}
