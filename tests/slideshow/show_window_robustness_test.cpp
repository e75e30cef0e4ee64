#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>

#include "framework/folder_creation.h"
#include "saver/core/my_photos.h"
#include "saver/settings/setting_values.h"
#include "tests/support/folder_listing.h"
#include "tests/support/pix_pictures.h"
#include "tests/support/show_window_fixture.h"
#include "tests/support/wine_paths.h"

namespace {

// Registry values may hold anything; the window must keep running and show something
// sensible.
struct OddSettings {
    // Becomes part of the test's name, where googletest allows no spaces or punctuation; the
    // readable sentence therefore has a field of its own.
    const char* name;
    const char* what;
    std::function<void()> write;
    // Gets the window after the run, once its handle is known to exist.
    std::function<void(const CShowWnd&)> check;
};

// Negative settings are passed as their 32-bit pattern: -30 is stored as 0xFFFFFFE2.
void Dword(const char* name, DWORD value) { WriteSaverDword(name, value); }
// A list of one entry that is also the current position, so a step through the list comes back to
// the same picture.
void ListOf(const std::string& path) {
    WriteSaverString("Files", path + "|");
    WriteSaverString("Current File", path);
}
std::string Quad() { return TestPicture("quad.pix"); }

// My Photos' folder holding only `pictures` (copies of the quad picture).
void MyPhotosHolding(std::initializer_list<const char*> pictures) {
    const std::string folder = MyPhotosPictureFolder();
    CreateFolderPath(folder);
    for (const FolderEntry& entry : ListFolder(folder + "\\*")) ::DeleteFileA((folder + "\\" + entry.name).c_str());
    for (const char* name : pictures) ::CopyFileA(Quad().c_str(), (folder + "\\" + name).c_str(), FALSE);
    Dword("FileMode", SOURCE_MY_PHOTOS);
    // The list and the directory hold nothing My Photos would show.
    ListOf("C:\\no\\such\\picture.pix");
    WriteSaverString("Directory", BinaryPath("test-fixtures/large_folder"));
}

const OddSettings kOddSettings[] = {
    {"ChangeTimeZero", "ChangeTime 0 changes every second",
     [] { ListOf(Quad()); Dword("Change", 1); Dword("ChangeTime", 0); },
     [](const CShowWnd& w) { EXPECT_EQ(Probe(w).m_changeInterval, 1000); }},
    {"ChangeTimeNegative", "negative ChangeTime changes every second",
     [] { ListOf(Quad()); Dword("Change", 1); Dword("ChangeTime", static_cast<DWORD>(-30)); },
     [](const CShowWnd& w) { EXPECT_EQ(Probe(w).m_changeInterval, 1000); }},
    {"ChangeTimeHuge", "huge ChangeTime does not overflow",
     [] { ListOf(Quad()); Dword("Change", 1); Dword("ChangeTime", 0x7FFFFFFF); },
     [](const CShowWnd& w) { EXPECT_GT(Probe(w).m_changeInterval, 0); }},
    {"MaximaZero", "MaxWidth and MaxHeight 0 fall back to the screen",
     [] { ListOf(Quad()); Dword("MaxWidth", 0); Dword("MaxHeight", 0); },
     [](const CShowWnd& w) { EXPECT_EQ(Probe(w).m_drawWidth, 800); EXPECT_EQ(Probe(w).m_drawHeight, 600); }},
    {"MaximaBeyondScreen", "MaxWidth larger than the screen with stretch is capped",
     [] { ListOf(Quad()); Dword("MaxWidth", 50000); Dword("MaxHeight", 50000); Dword("Stretch", 1); },
     [](const CShowWnd& w) { EXPECT_EQ(Probe(w).m_drawWidth, 1024); EXPECT_EQ(Probe(w).m_drawHeight, 768); }},
    {"MovementUnknown", "unknown Movement keeps the picture centred",
     [] { ListOf(Quad()); Dword("Movement", 9); },
     [](const CShowWnd& w) { EXPECT_EQ(Probe(w).m_x, 112); EXPECT_EQ(Probe(w).m_y, 84); }},
    {"MovementNegative", "negative Movement keeps the picture centred",
     [] { ListOf(Quad()); Dword("Movement", static_cast<DWORD>(-1)); },
     [](const CShowWnd& w) { EXPECT_EQ(Probe(w).m_x, 112); EXPECT_EQ(Probe(w).m_y, 84); }},
    {"SpeedOutOfRange", "speeds beyond 0..100 move at the nearest valid speed",
     [] { ListOf(Quad()); Dword("Movement", 0); Dword("FloatSpeed", 5000); },
     [](const CShowWnd& w) { EXPECT_NE(Probe(w).m_x, 112); }},
    {"FilesWithoutSeparator", "Files without separators shows its one path",
     [] { WriteSaverString("Files", Quad()); WriteSaverString("Current File", Quad()); Dword("Change", 1); },
     [](const CShowWnd& w) { EXPECT_TRUE(Probe(w).m_bPictureShown); }},
    {"DirectoryMissing", "a Directory that does not exist shows that no image was selected",
     [] { Dword("FileMode", 1); WriteSaverString("Directory", "C:\\no\\such\\folder"); Dword("Change", 1); },
     [](const CShowWnd& w) { EXPECT_FALSE(Probe(w).m_bPictureShown); EXPECT_TRUE(Probe(w).m_pApp->Settings().CurrentFile.IsEmpty()); }},
    {"DirectoryOf10000Entries", "a Directory of 10000 empty entries shows the load failure",
     [] {
         // Folder mode with a one-second interval, so that timed changes can fall within the run
         // as well as the first step.
         Dword("FileMode", 1);
         WriteSaverString("Directory", BinaryPath("test-fixtures/large_folder"));
         Dword("Change", 1);
         Dword("ChangeTime", 1);
     },
     [](const CShowWnd& w) { EXPECT_EQ(Probe(w).m_loadState, 2); }},
    {"MyPhotosShowsItsPictures", "My Photos shows a picture of its folder",
     [] { MyPhotosHolding({"IMG_0001.pix"}); Dword("Change", 1); },
     [](const CShowWnd& w) {
         EXPECT_TRUE(Probe(w).m_bPictureShown);
         EXPECT_EQ(Probe(w).m_pApp->Settings().CurrentFile.str(), MyPhotosPictureFolder() + "\\IMG_0001.pix");
     }},
    {"MyPhotosWithoutPictures", "My Photos before any import shows that no image was selected",
     [] { MyPhotosHolding({}); Dword("Change", 1); },
     [](const CShowWnd& w) { EXPECT_FALSE(Probe(w).m_bPictureShown); EXPECT_TRUE(Probe(w).m_pApp->Settings().CurrentFile.IsEmpty()); }},
    {"FileModeUnknown", "an unknown FileMode reads the file list",
     [] { ListOf(Quad()); Dword("FileMode", 5); },
     [](const CShowWnd& w) { EXPECT_TRUE(Probe(w).m_bPictureShown); }},
    {"TickerFontTallerThanScreen", "a ticker font taller than the screen",
     [] { ListOf(Quad()); Dword("ShowTicker", 1); Dword("Height", static_cast<DWORD>(-5000)); },
     [](const CShowWnd& w) { EXPECT_GE(Probe(w).m_drawWidth, 0); }},
    {"EffectWithoutSteps", "an effect code without drawing steps",
     [] {
         ListOf(Quad());
         Dword("EnableTransitionEffect", 1);
         // With the automatic choice off, the effect comes from CurrentTransitionEffect, and the
         // check expects 99 to arrive unchanged.
         Dword("AutoTransitionEffect", 0);
         Dword("CurrentTransitionEffect", 99);
     },
     [](const CShowWnd& w) { EXPECT_EQ(Probe(w).m_effect, 99); }},
};

// googletest finds this through the argument's namespace, so it has to stay beside OddSettings;
// without it a failure would print the struct's raw bytes.
void PrintTo(const OddSettings& settings, std::ostream* out) { *out << settings.what; }

class OddSettingsTest : public ShowWindowTest, public ::testing::WithParamInterface<OddSettings> {};

TEST_P(OddSettingsTest, WindowKeepsRunning) {
    GetParam().write();
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    Run(1500);
    // Fatal, because the checks below look into the window.
    ASSERT_TRUE(::IsWindow(window->m_hWnd)) << GetParam().what;
    GetParam().check(*window);
    // Whatever the row, the window must end in one of three states: a picture shown, a load
    // failure reported, or no current file.
    EXPECT_TRUE(Probe(window).m_bPictureShown || Probe(window).m_loadState == 2 || app.Settings().CurrentFile.IsEmpty());
}

// The generator uses the short name, which has to be unique within the table.
INSTANTIATE_TEST_SUITE_P(Registry, OddSettingsTest, ::testing::ValuesIn(kOddSettings),
                         [](const ::testing::TestParamInfo<OddSettings>& info) { return std::string(info.param.name); });

}  // namespace
