#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "tests/pixtool/console_process.h"
#include "tests/pixtool/import_fixture.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/wine_paths.h"

namespace {
// Generous bounds for a loaded machine; the tests end as soon as the awaited thing happens.
constexpr DWORD kPatience = 60000;
constexpr char kKeyPrompt[] = "Press any key to close this window.";

std::string PixtoolCommand(const std::string& arguments) {
    return Quoted(BinaryPath("tools/pixtool.exe")) + " " + arguments;
}

TEST_F(DefaultImportTest, ADropWithAConsoleOfItsOwnShowsTheSummaryUntilAKeyIsPressed) {
    WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    ConsoleProcess pixtool;
    ASSERT_TRUE(pixtool.Start(PixtoolCommand(Quoted(photos + "\\a.jpg"))));
    // The saver's list is written last, just before the summary and the wait. Joining the
    // console any earlier would make it a shared one, where pixtool rightly does not wait.
    std::string picture = destination + "\\a.pix";
    ASSERT_TRUE(WaitUntil(kPatience, [](void* path) {
        std::string files;
        return ReadSaverString("Files", &files) && files.find(*static_cast<std::string*>(path)) != std::string::npos;
    }, &picture));
    ASSERT_EQ(pixtool.WaitForExit(1000), -1) << "ended without waiting for a key";

    AttachedConsole console(pixtool.Id());
    ASSERT_TRUE(console.IsAttached());
    ASSERT_TRUE(WaitUntil(kPatience, [](void* c) {
        return static_cast<AttachedConsole*>(c)->ScreenText().find(kKeyPrompt) != std::string::npos;
    }, &console)) << console.ScreenText();
    const std::string screen = console.ScreenText();
    EXPECT_NE(screen.find("made 1, up to date 0, failed 0"), std::string::npos) << screen;
    EXPECT_EQ(pixtool.WaitForExit(0), -1);

    // The key may come before the program starts reading: it empties the input first, so
    // that a key pressed during the import does not close the window at once.
    int status = -1;
    for (DWORD waited = 0; status == -1 && waited < kPatience; waited += 250) {
        ASSERT_TRUE(console.PressKey());
        status = pixtool.WaitForExit(250);
    }
    EXPECT_EQ(status, 0);
}

TEST_F(DefaultImportTest, ADropFromACommandPromptSharingItsConsoleEndsWithoutWaiting) {
    WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    ConsoleProcess prompt;
    // cmd takes the command between the outer quotes as it stands.
    ASSERT_TRUE(prompt.Start("cmd.exe /c \"" + PixtoolCommand(Quoted(photos + "\\a.jpg")) + "\""));
    EXPECT_EQ(prompt.WaitForExit(kPatience), 0) << "waited for a key in a shared console";
    EXPECT_TRUE(PathExists(destination + "\\a.pix"));
}

TEST_F(ImportTest, CtrlCFinishesThePictureUnderWayAndListsOnlyCompletePictures) {
    // Large enough that the run lasts seconds with one worker, long after the first picture.
    const std::vector<BYTE> photo = JpegWithSegments(QuadrantPicture(2400, 1800), {});
    constexpr int kPhotos = 60;
    for (int i = 0; i < kPhotos; ++i) WritePhoto("p" + std::to_string(100 + i) + ".jpg", photo);
    ConsoleProcess pixtool;
    ASSERT_TRUE(pixtool.Start(PixtoolCommand("import --to " + Quoted(out) + " --jobs 1 " + Quoted(photos)), dir));
    std::string first = out + "\\p100.pix";
    ASSERT_TRUE(WaitUntil(kPatience, [](void* path) { return PathExists(*static_cast<std::string*>(path)); }, &first));
    int status = -1;
    {
        AttachedConsole console(pixtool.Id());
        ASSERT_TRUE(console.IsAttached());
        ASSERT_TRUE(console.SendCtrlC());
        status = pixtool.WaitForExit(kPatience);
    }
    EXPECT_EQ(status, 1);
    const std::string output = PlainText(dir + "\\out.txt"), errors = PlainText(dir + "\\err.txt");
    EXPECT_EQ(errors, "pixtool: stopped before every picture was made\n");

    // With one worker the pictures are made in name order: the first few, then none.
    const std::vector<std::string> made = FileNamesIn(out);
    ASSERT_GE(made.size(), 1u);
    ASSERT_LT(made.size(), static_cast<size_t>(kPhotos));
    std::string info = "info", listed;
    for (size_t i = 0; i < made.size(); ++i) {
        const std::string name = "p" + std::to_string(100 + i) + ".pix";
        EXPECT_EQ(made[i], name);  // nothing else, no temporary file
        const Bytes pix = ReadFileBytes(out + "\\" + name);
        ASSERT_GE(pix.size(), 21u);
        EXPECT_EQ(pix[10] | pix[11] << 8 | pix[12] << 16 | pix[13] << 24, static_cast<int>(pix.size() - 21)) << name;
        info += " " + Quoted(out + "\\" + name);
        listed += out + "\\" + name + "|";
    }
    EXPECT_NE(output.find("made " + std::to_string(made.size()) + ", up to date 0, failed 0"), std::string::npos)
        << output;
    const std::string infoDir = dir + "\\info";
    ::CreateDirectoryA(infoDir.c_str(), nullptr);
    const PixtoolRun described = RunPixtool(infoDir, info);
    EXPECT_EQ(described.status, 0) << described.out;
    // What was made before the stop is shown by the saver like any imported picture.
    std::string files;
    ASSERT_TRUE(ReadSaverString("Files", &files));
    EXPECT_EQ(files, listed);
}

}  // namespace
