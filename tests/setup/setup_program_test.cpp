#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/file_checks.h"
#include "framework/folder_creation.h"
#include "framework/product_data_folder.h"
#include "saver/core/my_photos.h"
#include "tests/setup/installed_state.h"
#include "tests/setup/setup_run.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"

namespace {

const char kPhotosKept[] =
    "The pictures made from your photos were not removed: they are yours, in your Pictures folder.";
// Compared as a whole, including the double space.
const char kInstallDone[] =
    "Setup is complete.  You will now be given to opportunity to configure the screen saver.";

class SetupProgram : public ::testing::Test {
protected:
    // gtest makes a new fixture for each test, so the snapshot is taken before SetUp and the body,
    // and is restored even when an ASSERT leaves early.
    MachineStateGuard m_machine;

    std::string ShortSaverPath() {
        // A short path can be had only for a file that exists; otherwise the zeroed buffer gives
        // "".
        char shortPath[512] = {};
        ::GetShortPathNameA(InstalledSaverPath().c_str(), shortPath, sizeof(shortPath));
        return shortPath;
    }

    std::string SystemIniSaver() {
        // Windows looks for a bare file name such as system.ini in the Windows folder, the same
        // file SystemIniPath names.
        char value[512] = {};
        ::GetPrivateProfileStringA("boot", "SCRNSAVE.EXE", "", value, sizeof(value), "system.ini");
        return value;
    }

    // Runs Setup in `dist`, presses Continue and confirms the completion message.
    void InstallFrom(const std::string& dist) {
        // An ASSERT here leaves just this helper, not the calling test, so callers go on to check
        // the result themselves. The message and status line are those Answer recorded before it
        // pressed the button, so they can still be read after the box has closed.
        SetupRun setup(dist);
        ASSERT_TRUE(setup.Press("&Continue"));
        ASSERT_TRUE(setup.Answer("OK"));
        EXPECT_EQ(setup.MessageText(), kInstallDone);
        EXPECT_EQ(setup.StatusWhileShown(), "Setup is complete!");
        EXPECT_TRUE(setup.Ended());
    }
};

TEST_F(SetupProgram, ContinueInstallsTheCompleteList) {
    const std::vector<std::string> pictures = DistributionPictureNames();
    ASSERT_EQ(pictures.size(), 18u);
    const std::string dist = MakeDistribution("setup_complete", CompleteList(pictures), pictures);
    // A list the user edited since an earlier install is replaced.
    WriteSaverString("Files", "C:\\mine\\edited.pix|");
    // Starts at "0", so the "1" expected at the end must come from Setup.
    SetScreenSaveActiveFlag("0");

    InstallFrom(dist);

    EXPECT_EQ(ReadWholeFile(InstalledSaverPath()), SaverContents());
    std::string expectedFiles;
    for (const std::string& picture : pictures) {
        const std::string path = PictureFolder() + "\\" + picture;
        EXPECT_EQ(ReadWholeFile(path), PictureContents(picture)) << path;
        expectedFiles += path + "|";
    }
    std::string files;
    ASSERT_TRUE(ReadSaverString("Files", &files));
    // Equality also fixes the order, the final separator and the absence of the old edited entry.
    EXPECT_EQ(files, expectedFiles);
    const std::string shortPath = ShortSaverPath();
    ASSERT_FALSE(shortPath.empty());
    // Makes sure the file system really gave a short name that differs; otherwise the next check
    // could not tell the short path from the full one.
    EXPECT_NE(shortPath, InstalledSaverPath());
    EXPECT_EQ(SystemIniSaver(), shortPath);
    EXPECT_EQ(ScreenSaveActiveFlag(), "1");
}

TEST_F(SetupProgram, ThreeLineListInstallsTheSaverAndAnEmptyFolder) {
    const std::string dist = MakeDistribution("setup_three_lines", CompleteList({}), {});
    InstallFrom(dist);

    EXPECT_EQ(ReadWholeFile(InstalledSaverPath()), SaverContents());
    EXPECT_TRUE(FolderExists(PictureFolder()));
    // RemoveDirectory succeeds only on an empty folder, so the call is itself the check.
    EXPECT_TRUE(::RemoveDirectoryA(PictureFolder().c_str())) << "the picture folder should be empty";
    DWORD type = 0;
    ASSERT_TRUE(SaverValueExists("Files", &type));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // A starting value other than "" shows that the empty string was really read.
    std::string files = "unread";
    ASSERT_TRUE(ReadSaverString("Files", &files));
    EXPECT_EQ(files, "");
    EXPECT_EQ(SystemIniSaver(), ShortSaverPath());
}

TEST_F(SetupProgram, AListThatCannotBeReadChangesNothing) {
    struct Case {
        const char* what;
        bool hasList;
        std::string list;
    };
    // Past 1 MiB a file is not taken for a list of pictures.
    const std::string tooLarge = CompleteList({"one.pix"}) + std::string(1024 * 1024, 'x');
    const Case cases[] = {{"no list file", false, ""}, {"a list over 1 MiB", true, tooLarge}};
    for (const Case& c : cases) {
        const std::string dist = MakeDistribution("setup_unreadable_list", "", {"one.pix"});
        // MakeDistribution has already written an empty images.lst, which is replaced or deleted
        // here according to the case.
        if (c.hasList) WriteWholeFile(dist + "\\images.lst", c.list);
        else ::DeleteFileA((dist + "\\images.lst").c_str());
        // With the flag at "0", Setup turning it on despite the failure would show below.
        SetScreenSaveActiveFlag("0");
        SetupRun setup(dist);
        ASSERT_TRUE(setup.Press("&Continue")) << c.what;
        ASSERT_TRUE(setup.Answer("OK")) << c.what;
        EXPECT_EQ(setup.MessageText(), "Unable to open the file IMAGES.LST. The Screen Saver cannot be installed.")
            << c.what;
        EXPECT_TRUE(setup.Ended()) << c.what;

        EXPECT_FALSE(FileExists(InstalledSaverPath())) << c.what;
        EXPECT_FALSE(FolderExists(PictureFolder())) << c.what;
        EXPECT_FALSE(ProductKeyExists()) << c.what;
        EXPECT_EQ(ReadWholeFile(SystemIniPath()), m_machine.SystemIniBefore()) << c.what;
        EXPECT_EQ(ScreenSaveActiveFlag(), "0") << c.what;
    }
}

TEST_F(SetupProgram, CancelLeavesWithoutInstalling) {
    const std::string dist = MakeDistribution("setup_cancel", CompleteList({"one.pix"}), {"one.pix"});
    SetupRun setup(dist);
    ASSERT_TRUE(setup.Press("C&ancel"));
    EXPECT_TRUE(setup.Ended());
    EXPECT_FALSE(FileExists(InstalledSaverPath()));
    EXPECT_FALSE(ProductKeyExists());
}

TEST_F(SetupProgram, FileListLongerThanARegistryLineIsWrittenWhole) {
    std::vector<std::string> pictures;
    // Names are 133 or 134 characters long, so with separators they make 5390 characters even
    // before the folder is added to each, well past the 4095 checked below.
    for (int i = 0; i < 40; ++i) pictures.push_back("Picture " + std::to_string(i) + std::string(120, 'x') + ".pix");
    const std::string dist = MakeDistribution("setup_long_list", CompleteList(pictures), pictures);
    InstallFrom(dist);

    std::string files;
    ASSERT_TRUE(ReadSaverString("Files", &files));
    EXPECT_GT(files.size(), 4095u);
    std::string expected;
    for (const std::string& picture : pictures) expected += PictureFolder() + "\\" + picture + "|";
    EXPECT_EQ(files, expected);
}

TEST_F(SetupProgram, NamesThatLeaveThePictureFolderAreNotInstalled) {
    const std::string dist = MakeDistribution("setup_unsafe_names", "", {"inside.pix"});
    // A file beside the distribution that a "..\" entry would reach.
    WriteWholeFile(dist + "\\..\\outside.pix", "outside");
    // Written a second time because the first call left the list empty. The valid name stands
    // between the two others, so the test also shows that a dropped entry does not end the
    // installation.
    WriteWholeFile(dist + "\\images.lst", CompleteList({"..\\outside.pix", "inside.pix", "..\\..\\outside.pix"}));
    InstallFrom(dist);

    EXPECT_FALSE(FileExists(WindowsDir() + "\\outside.pix"));
    // This names the same place as the line above, reached the way a plain joining of folder and
    // entry would reach it.
    EXPECT_FALSE(FileExists(PictureFolder() + "\\..\\outside.pix"));
    std::string files;
    ASSERT_TRUE(ReadSaverString("Files", &files));
    EXPECT_EQ(files, PictureFolder() + "\\inside.pix|");
    ::DeleteFileA((dist + "\\..\\outside.pix").c_str());
}

// The photo tool and the DLLs beside it, in any letter case, as a distribution has them.
const std::vector<std::string> kToolFiles = {"pixtool.exe", "libheif.dll", "avcodec-59.dll", "AVUTIL-57.DLL"};

std::string MakeDistributionWithTools(const std::string& name, const std::vector<std::string>& tools) {
    const std::string dist = MakeDistribution(name, CompleteList({"one.pix"}), {"one.pix"});
    for (const std::string& tool : tools) WriteWholeFile(dist + "\\" + tool, ToolContents(tool));
    return dist;
}

TEST_F(SetupProgram, ContinueInstallsThePhotoToolsInTheProgramsFolder) {
    const std::string dist = MakeDistributionWithTools("setup_tools", kToolFiles);
    // Neither a text file nor a folder named like a DLL is a tool.
    WriteWholeFile(dist + "\\notes.txt", "notes");
    ::CreateDirectoryA((dist + "\\plugins.dll").c_str(), nullptr);
    InstallFrom(dist);

    for (const std::string& tool : kToolFiles)
        EXPECT_EQ(ReadWholeFile(ToolsFolder() + "\\" + tool), ToolContents(tool)) << tool;
    EXPECT_FALSE(FileExists(ToolsFolder() + "\\notes.txt"));
    EXPECT_FALSE(PathExists(ToolsFolder() + "\\plugins.dll"));
    // Nothing of the tools in the Windows directory, where other programs would find a DLL.
    for (const std::string& tool : kToolFiles) EXPECT_FALSE(FileExists(WindowsDir() + "\\" + tool)) << tool;
    std::string recorded;
    ASSERT_TRUE(ReadSaverString("Tools Folder", &recorded));
    EXPECT_EQ(recorded, ToolsFolder());
    // The distribution keeps its photo tool for the command line.
    EXPECT_TRUE(FileExists(dist + "\\pixtool.exe"));
}

TEST_F(SetupProgram, ADistributionWithoutThePhotoToolRecordsNoToolsFolder) {
    InstallFrom(MakeDistributionWithTools("setup_no_tool", {"libheif.dll"}));
    EXPECT_FALSE(FolderExists(ToolsFolder()));
    EXPECT_FALSE(SaverValueExists("Tools Folder"));
    EXPECT_TRUE(FileExists(InstalledSaverPath()));
}

class SetupUninstall : public SetupProgram {
protected:
    std::vector<std::string> m_pictures = DistributionPictureNames();

    void SetUp() override {
        ASSERT_EQ(m_pictures.size(), 18u);
        const std::string dist = MakeDistribution("setup_uninstall", CompleteList(m_pictures), m_pictures);
        for (const std::string& tool : kToolFiles) WriteWholeFile(dist + "\\" + tool, ToolContents(tool));
        InstallFrom(dist);
        ASSERT_TRUE(FileExists(InstalledSaverPath()));
        ASSERT_TRUE(FileExists(ToolsFolder() + "\\pixtool.exe"));
        // Settings the saver keeps beside the installed list go too.
        WriteSaverDword("ChangeTime", 9);
        m_systemIniAfterInstall = ReadWholeFile(SystemIniPath());
        // A folder listing the saver kept, and one it was writing when it stopped.
        m_dataFolder = MakeProductDataFolder().str();
        ASSERT_FALSE(m_dataFolder.empty());
        m_listings = {m_dataFolder + "\\listing-0123456789abcdef.dat",
                      m_dataFolder + "\\listing-fedcba9876543210.dat.4711.tmp"};
        for (const std::string& listing : m_listings) WriteWholeFile(listing, "PIXL");
    }

    std::string m_dataFolder;
    std::vector<std::string> m_listings;

    std::string m_systemIniAfterInstall;
};

TEST_F(SetupUninstall, YesRemovesTheSaverThePicturesTheFolderAndTheSettings) {
    // A picture the import made from the user's photos.
    const std::string mine = MyPhotosPictureFolder() + "\\IMG_0412.pix";
    ASSERT_TRUE(CreateFolderPath(MyPhotosPictureFolder()));
    WriteWholeFile(mine, "made from a photo");
    ASSERT_EQ(ReadWholeFile(mine), "made from a photo") << mine;
    SetupRun setup(ScratchDir("setup_no_list"));
    ASSERT_TRUE(setup.Press("&Uninstall"));
    ASSERT_TRUE(setup.Answer("&Yes"));
    EXPECT_EQ(setup.MessageText(), "Are you sure you and to remove the Screen Saver from your system?");
    ASSERT_TRUE(setup.Answer("OK"));
    EXPECT_EQ(setup.MessageText(), std::string("The Screen Saver was removed from your system.\n\n") + kPhotosKept);
    EXPECT_EQ(setup.StatusWhileShown(), "Uninstall is complete!");
    EXPECT_TRUE(setup.Ended());

    EXPECT_FALSE(FileExists(InstalledSaverPath()));
    for (const std::string& picture : m_pictures) EXPECT_FALSE(FileExists(PictureFolder() + "\\" + picture));
    EXPECT_FALSE(FolderExists(PictureFolder()));
    EXPECT_FALSE(ProductKeyExists());
    EXPECT_FALSE(FolderExists(ToolsFolder()));
    EXPECT_FALSE(FolderExists(ToolsFolder().substr(0, ToolsFolder().rfind('\\')))) << "the maker's folder, then empty";
    EXPECT_FALSE(FolderExists(m_dataFolder));
    EXPECT_FALSE(FolderExists(m_dataFolder.substr(0, m_dataFolder.rfind('\\')))) << "the maker's folder, then empty";
    EXPECT_EQ(ReadWholeFile(SystemIniPath()), m_systemIniAfterInstall);
    EXPECT_EQ(ScreenSaveActiveFlag(), "1");
    EXPECT_EQ(ReadWholeFile(mine), "made from a photo") << "the user's pictures stay";
    ::DeleteFileA(mine.c_str());
}

TEST_F(SetupUninstall, NoLeavesEverythingAndKeepsTheDialog) {
    SetupRun setup(ScratchDir("setup_no_list"));
    ASSERT_TRUE(setup.Press("&Uninstall"));
    ASSERT_TRUE(setup.Answer("&No"));
    ASSERT_TRUE(setup.Answer("OK"));
    EXPECT_EQ(setup.MessageText(), "The Screen Saver was not removed.");
    // A short wait, because here running out of time is the expected result; the default would
    // hold the test up for 15 seconds.
    EXPECT_FALSE(setup.Ended(500)) << "the dialog should stay open";

    EXPECT_TRUE(FileExists(InstalledSaverPath()));
    for (const std::string& picture : m_pictures) EXPECT_TRUE(FileExists(PictureFolder() + "\\" + picture));
    DWORD changeTime = 0;
    EXPECT_TRUE(ReadSaverDword("ChangeTime", &changeTime));
    // Also shows that the dialog still responds after the refusal, and closes Setup before the
    // guard cleans up.
    ASSERT_TRUE(setup.Press("C&ancel"));
    EXPECT_TRUE(setup.Ended());
}

TEST_F(SetupUninstall, AUserFileKeepsThePictureFolder) {
    WriteWholeFile(PictureFolder() + "\\My Holiday.pix", "mine");
    // Names near the saver's own are not the saver's.
    const std::vector<std::string> mine = {"listing-notes.dat", "listing-0123456789abcdef.dat.bak", "notes.txt"};
    for (const std::string& name : mine) WriteWholeFile(m_dataFolder + "\\" + name, "mine");
    SetupRun setup(ScratchDir("setup_no_list"));
    ASSERT_TRUE(setup.Press("&Uninstall"));
    ASSERT_TRUE(setup.Answer("&Yes"));
    ASSERT_TRUE(setup.Answer("OK"));
    EXPECT_TRUE(setup.Ended());

    for (const std::string& picture : m_pictures) EXPECT_FALSE(FileExists(PictureFolder() + "\\" + picture));
    EXPECT_EQ(ReadWholeFile(PictureFolder() + "\\My Holiday.pix"), "mine");
    // Files left in either folder do not keep the settings from being removed.
    EXPECT_FALSE(ProductKeyExists());
    for (const std::string& listing : m_listings) EXPECT_FALSE(FileExists(listing)) << listing;
    for (const std::string& name : mine) EXPECT_EQ(ReadWholeFile(m_dataFolder + "\\" + name), "mine") << name;
    // The guard clears the picture folder but not the data folder, so these files must be deleted
    // here or they would stay for later tests.
    for (const std::string& name : mine) ::DeleteFileA((m_dataFolder + "\\" + name).c_str());
}

}  // namespace
