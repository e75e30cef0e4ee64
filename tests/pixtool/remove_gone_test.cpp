#include <gtest/gtest.h>

#include <windows.h>

#include "tests/pixtool/import_fixture.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/picture_fixtures.h"

namespace {

using Names = std::vector<std::string>;

TEST_F(ImportTest, RemoveGoneTakesOutOnlyThePicturesOfPhotosThatAreGoneAfterADryRun) {
    const Bytes photo = JpegWithSegments(QuadrantPicture(40, 30), {});
    WritePhoto("a.jpg", photo);
    WritePhoto("b.jpg", photo);
    ::CreateDirectoryA((photos + "\\2024").c_str(), nullptr);
    WriteFileBytes(photos + "\\2024\\c.jpg", photo);
    const std::string elsewhere = dir + "\\elsewhere";
    ::CreateDirectoryA(elsewhere.c_str(), nullptr);
    WriteFileBytes(elsewhere + "\\d.jpg", photo);
    const std::string to = "--to " + Quoted(out) + " --no-list ";
    ASSERT_EQ(Import(to + "--recursive " + Quoted(photos)).status, 0);
    ASSERT_EQ(Import(to + Quoted(elsewhere)).status, 0);
    WriteFileBytes(out + "\\mine.pix", Bytes{'m', 'i', 'n', 'e'});
    ASSERT_EQ(FileNamesIn(out), (Names{"a.pix", "b.pix", "c.pix", "d.pix", "mine.pix"}));

    ASSERT_TRUE(::DeleteFileA((photos + "\\a.jpg").c_str()));
    ASSERT_TRUE(::DeleteFileA((photos + "\\2024\\c.jpg").c_str()));
    ASSERT_TRUE(::RemoveDirectoryA((photos + "\\2024").c_str()));
    ASSERT_TRUE(::DeleteFileA((elsewhere + "\\d.jpg").c_str()));

    // Without --remove-gone, as before: nothing goes.
    PixtoolRun run = Import(to + "--recursive " + Quoted(photos));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(FileNamesIn(out).size(), 5u);

    run = Import(to + "--recursive --remove-gone --dry-run " + Quoted(photos));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("would remove a.pix (" + photos + "\\a.jpg is gone)"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("would remove c.pix"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("d.pix"), std::string::npos) << "its folder was not imported: " << run.out;
    EXPECT_NE(run.err.find("dry run"), std::string::npos) << run.err;
    EXPECT_EQ(FileNamesIn(out).size(), 5u);

    // Without --recursive the subfolder is not looked at, so its picture is not judged gone.
    run = Import(to + "--remove-gone " + Quoted(photos));
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("removed a.pix"), std::string::npos) << run.out;
    EXPECT_EQ(FileNamesIn(out), (Names{"b.pix", "c.pix", "d.pix", "mine.pix"}));

    run = Import(to + "--recursive --remove-gone " + Quoted(photos));
    EXPECT_NE(run.out.find("removed 1 picture of photos that are gone"), std::string::npos) << run.out;
    EXPECT_EQ(FileNamesIn(out), (Names{"b.pix", "d.pix", "mine.pix"}));
    EXPECT_EQ(FileNamesIn(photos), (Names{"b.jpg"}));
}

TEST_F(ImportTest, DryRunGoesWithRemovingGonePictures) {
    WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    const PixtoolRun run = Import("--to " + Quoted(out) + " --dry-run " + Quoted(photos));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--dry-run"), std::string::npos) << run.err;
    EXPECT_FALSE(PathExists(out + "\\a.pix"));
}

}  // namespace
