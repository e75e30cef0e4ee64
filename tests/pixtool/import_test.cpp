#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include <jpeglib.h>

#include "framework/code_page_text.h"
#include "saver/imagelib/image.h"
#include "tests/pixtool/import_fixture.h"
#include "tests/support/folder_listing.h"
#include "tests/support/photo_fixtures.h"
#include "tests/support/picture_fixtures.h"
#include "tests/support/registry_fixture.h"

namespace {

TEST_F(ImportTest, MakesUprightScreenSizedPicturesRecognisedByContent) {
    const RgbPicture upright = QuadrantPicture(320, 240);
    // The pixels are stored turned, with the matching EXIF orientation 6. Fitted without turning,
    // the 240x320 pixels would become 120x160 instead of the expected 160x120.
    WritePhoto("turned.jpg", JpegWithSegments(StoreTurned(upright, 6), {{JPEG_APP0 + 1, ExifPayload(6, true)}}));
    WritePhoto("holiday.jpeg", JpegWithSegments(upright, {}));
    WritePhoto("IMG_0001.JPEG", JpegWithSegments(upright, {}));
    WritePhoto("old.jfif", JpegWithSegments(upright, {}));
    std::vector<BYTE> rgba;
    for (int i = 0; i < 64 * 48; ++i) rgba.insert(rgba.end(), {10, 200, 30, 255});
    WritePhoto("really_a_png.jpg", RgbaPng(64, 48, rgba));
    // A folder may hold other files: this one must yield neither a picture nor an error line, so
    // five pictures are counted below and the error output stays empty.
    WriteFileBytes(photos + "\\notes.txt", Bytes{'h', 'i'});

    const PixtoolRun run = Import("--to " + Quoted(out) + " --max 160x160 --no-list " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    const struct {
        const char* name;
        PictureSize size;
    } expected[] = {
        {"turned.pix", {160, 120}},  {"holiday.pix", {160, 120}},      {"IMG_0001.pix", {160, 120}},
        {"old.pix", {160, 120}},     {"really_a_png.pix", {64, 48}},  // never enlarged
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.name);
        const std::string pix = out + "\\" + e.name;
        ASSERT_TRUE(PathExists(pix));
        EXPECT_EQ(HeaderSize(pix).width, e.size.width);
        EXPECT_EQ(HeaderSize(pix).height, e.size.height);
        // The saver's own reader loads it at the same size.
        CImage loaded(pix.c_str(), FORMAT_JPG);
        ASSERT_TRUE(loaded.IsValid());
        EXPECT_EQ(loaded.GetWidth(), e.size.width);
    }
    EXPECT_FALSE(PathExists(out + "\\notes.pix"));
    // The JPEG data starts after a header of 21 bytes. Comparing the quadrants catches a picture
    // of the right size that was turned the wrong way.
    EXPECT_TRUE(QuadrantsMatch(upright, DecodeJpeg(ReadFileBytes(out + "\\turned.pix"), 21), 12));
    EXPECT_EQ(CountOf(run.out, "(made)"), 5u) << run.out;
}

TEST_F(ImportTest, CollidingNamesGetDistinctPicturesAndForeignFilesAreKept) {
    const std::vector<BYTE> jpeg = JpegWithSegments(QuadrantPicture(40, 30), {});
    WritePhoto("a.jpg", jpeg);
    WritePhoto("a.png", RgbaPng(2, 2, Bytes(16, 255)));
    ::CreateDirectoryA((photos + "\\sub").c_str(), nullptr);
    WriteFileBytes(photos + "\\sub\\a.jpg", jpeg);
    WritePhoto("b.jpg", jpeg);
    ::CreateDirectoryA(out.c_str(), nullptr);
    // Four bytes that pixtool did not write, under the very name b.jpg would get.
    WriteFileBytes(out + "\\b.pix", Bytes{'m', 'i', 'n', 'e'});

    const PixtoolRun run = Import("--to " + Quoted(out) + " --no-list --recursive " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    // a.jpg takes a.pix, a.png takes "a (2)", sub\a.jpg takes "a (3)", and b.jpg has to move to "b
    // (2)" because b.pix is taken.
    for (const char* name : {"a.pix", "a (2).pix", "a (3).pix", "b (2).pix"}) EXPECT_TRUE(PathExists(out + "\\" + name)) << name;
    // The PNG is 2 pixels wide and the JPEGs 40, so the width tells which source the picture came
    // from.
    EXPECT_EQ(HeaderSize(out + "\\a (2).pix").width, 2);  // the PNG, second in name order
    EXPECT_EQ(ReadFileBytes(out + "\\b.pix"), (Bytes{'m', 'i', 'n', 'e'}));

    // Again: every source finds its own picture, up to date, whatever else is there.
    const PixtoolRun again = Import("--to " + Quoted(out) + " --no-list --recursive " + Quoted(photos));
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(CountOf(again.out, "(up to date)"), 4u) << again.out;
    // If a source failed to recognise its own picture, it would take the next free number, which
    // for "a" is 4.
    EXPECT_FALSE(PathExists(out + "\\a (4).pix"));
}

TEST_F(ImportTest, ASecondRunMakesNothingUntilTheBoxOrQualityChanges) {
    WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(400, 300), {}));
    WritePhoto("b.jpg", JpegWithSegments(QuadrantPicture(300, 400), {}));
    const std::string options = "--to " + Quoted(out) + " --no-list --jobs 1 ";
    ASSERT_EQ(Import(options + "--max 200x200 " + Quoted(photos)).status, 0);
    const Bytes first = ReadFileBytes(out + "\\a.pix");
    // Marks the picture so that any rewrite shows.
    HANDLE file = ::CreateFileA((out + "\\a.pix").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // A write time years in the past, which a rewrite would replace with the current one.
    FILETIME old = {0x10000000, 0x01D00000};
    ::SetFileTime(file, nullptr, nullptr, &old);
    ::CloseHandle(file);

    PixtoolRun run = Import(options + "--max 200x200 " + Quoted(photos));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(CountOf(run.out, "(up to date)"), 2u) << run.out;
    EXPECT_NE(run.out.find("made 0, up to date 2, failed 0"), std::string::npos) << run.out;
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(::GetFileAttributesExA((out + "\\a.pix").c_str(), GetFileExInfoStandard, &data));
    // The high half of a FILETIME moves on about every seven minutes, so against a time years old
    // it is enough to compare this half.
    EXPECT_EQ(data.ftLastWriteTime.dwHighDateTime, old.dwHighDateTime);

    run = Import(options + "--max 100x100 " + Quoted(photos));
    EXPECT_EQ(CountOf(run.out, "(made)"), 2u) << run.out;
    // 400x300 in a box of 100x100 becomes 100x75.
    EXPECT_EQ(HeaderSize(out + "\\a.pix").width, 100);
    // The box is the same as in the run before, so the quality alone must cause both pictures to
    // be made again.
    run = Import(options + "--max 100x100 --quality 50 " + Quoted(photos));
    EXPECT_EQ(CountOf(run.out, "(made)"), 2u) << run.out;
    // The first picture was 200x150 at the default quality, so both the smaller box and the lower
    // quality contribute to this difference.
    EXPECT_LT(ReadFileBytes(out + "\\a.pix").size(), first.size());
}

TEST_F(ImportTest, PicturesMadeInsideTheSourceFolderAreNoSourcesOfTheNextRun) {
    WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    // The output folder lies within the tree that --recursive walks, so the second run comes
    // across the picture made by the first.
    const std::string inside = photos + "\\Made";
    const std::string arguments = "--to " + Quoted(inside) + " --no-list --recursive " + Quoted(photos);
    ASSERT_EQ(Import(arguments).status, 0);
    const PixtoolRun again = Import(arguments);
    EXPECT_EQ(again.status, 0);
    // Counting Made\a.pix as a source would raise one of these numbers: the only source is a.jpg.
    EXPECT_NE(again.out.find("made 0, up to date 1, failed 0"), std::string::npos) << again.out;
    EXPECT_FALSE(PathExists(inside + "\\a (2).pix"));
}

TEST_F(ImportTest, BrokenInputsAreReportedWhileTheOthersAreMade) {
    const std::vector<BYTE> good = JpegWithSegments(QuadrantPicture(80, 60), {});
    std::string badExif = ExifPayload(6, false);
    // In an EXIF segment, six bytes of identifier and four of TIFF header come before this byte,
    // so the damage hits the offset of the first directory.
    badExif[10] = '\xF0';
    WritePhoto("good.jpg", good);
    // The first half keeps the JPEG signature, so this file is recognised and fails only in
    // decoding; its report names JPEG rather than "not a picture".
    WritePhoto("cut.jpg", std::vector<BYTE>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)));
    WritePhoto("text.jpg", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'h', 'o', 't', 'o'});
    WritePhoto("empty.jpg", Bytes());
    WritePhoto("badexif.jpg", JpegWithSegments(QuadrantPicture(80, 60), {{JPEG_APP0 + 1, badExif}}));
    // 400 equal bytes cannot form a valid colour profile, yet the picture itself is intact and is
    // expected to be made.
    WritePhoto("badicc.jpg", JpegWithSegments(QuadrantPicture(80, 60), IccSegments(Bytes(400, 0x33), 100)));
    std::string sources;
    // The files are named one by one so that none.jpg, which was never written, can be among them.
    for (const char* name : {"good.jpg", "cut.jpg", "text.jpg", "empty.jpg", "badexif.jpg", "badicc.jpg", "none.jpg"})
        sources += " " + Quoted(photos + "\\" + name);

    const PixtoolRun run = Import("--to " + Quoted(out) + " --no-list" + sources);
    EXPECT_EQ(run.status, 1);
    for (const char* made : {"good.pix", "badexif.pix", "badicc.pix"}) EXPECT_TRUE(PathExists(out + "\\" + made)) << made;
    for (const char* failed : {"cut.pix", "text.pix", "empty.pix", "none.pix"}) EXPECT_FALSE(PathExists(out + "\\" + failed));
    const struct {
        const char* file;
        const char* reason;
    } reports[] = {
        {"cut.jpg", "JPEG"},          {"text.jpg", "not a picture"}, {"empty.jpg", "not a picture"},
        {"none.jpg", "no such file"}, {"badexif.jpg", "EXIF"},       {"badicc.jpg", "colour profile"},
    };
    for (const auto& r : reports) {
        const size_t at = run.err.find(r.file);
        ASSERT_NE(at, std::string::npos) << r.file << "\nstatus " << run.status << "\nerr:\n" << run.err << "out:\n" << run.out;
        // The line is taken from the file name onwards, so the reason has to follow the name. The
        // search is case-sensitive: "cut.jpg" cannot pass for "JPEG", nor "badexif.jpg" for
        // "EXIF".
        const std::string line = run.err.substr(at, run.err.find('\n', at) - at);
        EXPECT_NE(line.find(r.reason), std::string::npos) << line;
    }
    // Four failures and two complaints about pictures that were still made; good.jpg adds no line.
    EXPECT_EQ(CountOf(run.err, "\n"), 6u) << run.err;
    EXPECT_NE(run.out.find("made 3, up to date 0, failed 4"), std::string::npos) << run.out;
    // Nothing half-written is left.
    EXPECT_TRUE(ListFolder(out + "\\*partial*").empty());
}

TEST_F(ImportTest, RedirectedProgressIsOneLinePerPictureThenTheSummary) {
    WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    WritePhoto("b.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    // One worker keeps the lines in name order, so that the text can be compared as a whole.
    const PixtoolRun run = Import("--to " + Quoted(out) + " --no-list --jobs 1 " + Quoted(photos));
    ASSERT_EQ(run.status, 0);
    const std::string expected = "[1/2] " + photos + "\\a.jpg -> a.pix (made)\n[2/2] " + photos +
                                 "\\b.jpg -> b.pix (made)\nmade 2, up to date 0, failed 0 in ";
    // The elapsed time differs from run to run, so only the text before it and the unit after it
    // are compared; " seconds\n" is 9 characters.
    EXPECT_EQ(run.out.substr(0, expected.size()), expected) << run.out;
    EXPECT_EQ(run.out.substr(run.out.size() - 9), " seconds\n");
}

TEST_F(ImportTest, ResultsAreTheSameWhateverTheNumberOfWorkers) {
    // Widths from 200 to 250 give each photo its own shape, so pictures swapped between workers
    // would show: the first fits as 120x90, the last as 120x72.
    for (int i = 0; i < 6; ++i)
        WritePhoto("p" + std::to_string(i) + ".jpg", JpegWithSegments(QuadrantPicture(200 + i * 10, 150), {}));
    // The two runs write to separate folders; in a shared one the second would find everything up
    // to date and make nothing.
    ASSERT_EQ(Import("--to " + Quoted(out + "1") + " --no-list --jobs 1 --max 120x120 " + Quoted(photos)).status, 0);
    ASSERT_EQ(Import("--to " + Quoted(out + "4") + " --no-list --jobs 4 --max 120x120 " + Quoted(photos)).status, 0);
    for (int i = 0; i < 6; ++i) {
        const std::string name = "\\p" + std::to_string(i) + ".pix";
        const Bytes one = ReadFileBytes(out + "1" + name), four = ReadFileBytes(out + "4" + name);
        // Two empty results would compare equal and prove nothing.
        ASSERT_FALSE(one.empty());
        EXPECT_EQ(one, four) << name;
    }
}

// Photos are named in every script; each keeps its name through the import, on the disk (as
// the system's own wide names) and in the saver's list. Two names that differ only in letter
// case of a non-Latin letter are one name on the disk, so they get two pictures.
TEST_F(ImportTest, NamesInAnyScriptKeepTheirNames) {
    const std::vector<BYTE> jpeg = JpegWithSegments(QuadrantPicture(40, 30), {});
    const struct {
        const char* photo;
        const wchar_t* picture;
    } named[] = {
        {"\xe5\x86\x99\xe7\x9c\x9f.jpg", L"\u5199\u771f.pix"},                                  // 写真
        {"\xd0\xa4\xd0\xbe\xd1\x82\xd0\xbe.jpg", L"\u0424\u043e\u0442\u043e.pix"},                // Фото
        {"\xce\xa6\xcf\x89\xcf\x84\xce\xbf.jpg", L"\u03a6\u03c9\u03c4\u03bf.pix"},                // Φωτο
        {"\xf0\x9f\x8c\x85 Sunrise.jpg", L"\U0001F305 Sunrise.pix"},                                // 🌅
        {"\xc5\x81\xc3\xb3" "d\xc5\xba.jpg", L"\u0141\u00f3d\u017a.pix"},                           // Łódź
    };
    for (const auto& n : named) WritePhoto(n.photo, jpeg);
    const std::string user = photos + "\\\xc5\x81ukasz";  // Łukasz
    ASSERT_TRUE(::CreateDirectoryA(user.c_str(), nullptr));
    WriteFileBytes(user + "\\\xc5\x81\xc3\x93" "D\xc5\xb9.jpg", jpeg);  // ŁÓDŹ

    const PixtoolRun run = Import("--to " + Quoted(out) + " --recursive " + Quoted(photos));
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(CountOf(run.out, "(made)"), 6u) << run.out;
    EXPECT_NE(run.out.find(named[0].photo), std::string::npos) << run.out;

    std::wstring wideOut(MAX_PATH, L'\0');
    wideOut.resize(static_cast<size_t>(
        ::MultiByteToWideChar(CP_UTF8, 0, out.c_str(), -1, &wideOut[0], MAX_PATH) - 1));
    for (const auto& n : named) {
        EXPECT_NE(::GetFileAttributesW((wideOut + L"\\" + n.picture).c_str()), INVALID_FILE_ATTRIBUTES) << n.photo;
    }
    EXPECT_NE(::GetFileAttributesW((wideOut + L"\\\u0141\u00f3d\u017a (2).pix").c_str()), INVALID_FILE_ATTRIBUTES);

    std::string files;
    ASSERT_TRUE(ReadSaverString("Files", &files));
    EXPECT_NE(files.find(out + "\\\xe5\x86\x99\xe7\x9c\x9f.pix|"), std::string::npos) << files;
    EXPECT_NE(FoldCase(files).find(FoldCase(out + "\\\xc5\x81\xc3\xb3" "d\xc5\xba (2).pix|")), std::string::npos) << files;
    EXPECT_EQ(CountOf(files, "|"), 6u) << files;
}

// Rewrites a picture's record as a build before UTF-8 wrote it: `from` (UTF-8) in the
// record's text becomes `to` (the system's code page).
void RewriteRecordText(const std::string& pix, const std::string& from, const std::string& to) {
    Bytes bytes = ReadFileBytes(pix);
    const Bytes needle(from.begin(), from.end());
    const auto at = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
    ASSERT_NE(at, bytes.end());
    // The comment segment holding it: FF FE, a two-byte length, then the text.
    const Bytes comment = {0xFF, 0xFE};
    const auto segment = std::find_end(bytes.begin(), at, comment.begin(), comment.end());
    ASSERT_NE(segment, at);
    const size_t length = (size_t{segment[2]} << 8 | segment[3]) - from.size() + to.size();
    segment[2] = static_cast<BYTE>(length >> 8);
    segment[3] = static_cast<BYTE>(length);
    const auto tail = bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
    bytes.insert(tail, to.begin(), to.end());
    WriteFileBytes(pix, bytes);
}

// A picture made before the import ran in UTF-8 still belongs to its photo.
TEST_F(ImportTest, APictureRecordedInTheSystemsCodePageStaysUpToDate) {
    WritePhoto("Caf\xc3\xa9.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    const std::string arguments = "--to " + Quoted(out) + " --no-list " + Quoted(photos);
    ASSERT_EQ(Import(arguments).status, 0);
    RewriteRecordText(out + "\\Caf\xc3\xa9.pix", "Caf\xc3\xa9.jpg", "Caf\xe9.jpg");

    const PixtoolRun again = Import(arguments);
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(CountOf(again.out, "(up to date)"), 1u) << again.out;
    EXPECT_FALSE(PathExists(out + "\\Caf\xc3\xa9 (2).pix"));
}

TEST_F(DefaultImportTest, GoesToThePicturesFolderAtTheSaversSizeAndIsListedOnce) {
    const std::string setupList = "C:\\windows\\Orin_Pix\\Setup one.pix|C:\\windows\\Orin_Pix\\Setup two.pix|";
    WriteSaverString("Files", setupList);
    // Starts at 1 so that the 0 expected after the import must have been written by it.
    WriteSaverDword("FileMode", 1);
    WriteSaverDword("MaxWidth", 100);
    WriteSaverDword("MaxHeight", 80);
    WritePhoto("b.jpg", JpegWithSegments(QuadrantPicture(400, 300), {}));
    // Written after b.jpg, yet expected before it in the list: the order comes from the names.
    WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(300, 400), {}));

    ASSERT_EQ(Import(Quoted(photos)).status, 0);
    // In the saver's 100x80 box, a.jpg of 300x400 is bound by height and becomes 60x80, while
    // b.jpg of 400x300 is bound by width and becomes 100x75.
    EXPECT_EQ(HeaderSize(destination + "\\a.pix").height, 80);
    EXPECT_EQ(HeaderSize(destination + "\\b.pix").width, 100);
    std::string files;
    ASSERT_TRUE(ReadSaverString("Files", &files));
    // Every entry ends with "|", the last one too, so new entries can simply be appended; those
    // already there must stay in front, unchanged.
    const std::string expected = setupList + destination + "\\a.pix|" + destination + "\\b.pix|";
    EXPECT_EQ(files, expected);
    DWORD mode = 1;
    ASSERT_TRUE(ReadSaverDword("FileMode", &mode));
    EXPECT_EQ(mode, 0u);
    // Values the import does not change stay unwritten, following their defaults.
    EXPECT_FALSE(SaverValueExists("ChangeTime"));

    // A second run lists nothing twice; a new photo is appended.
    WritePhoto("c.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    ASSERT_EQ(Import(Quoted(photos)).status, 0);
    ASSERT_TRUE(ReadSaverString("Files", &files));
    // The second run covers all three photos, but a.pix and b.pix are already listed, so only
    // c.pix may be added.
    EXPECT_EQ(files, expected + destination + "\\c.pix|");
}

TEST_F(DefaultImportTest, FilesGivenWithoutACommandAreImportedWithTheDefaults) {
    WritePhoto("a.jpg", JpegWithSegments(QuadrantPicture(40, 30), {}));
    // No "import" word here: a bare file name must lead to the same folder and the same list
    // entry.
    const PixtoolRun run = RunPixtool(dir, Quoted(photos + "\\a.jpg"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(PathExists(destination + "\\a.pix"));
    std::string files;
    ASSERT_TRUE(ReadSaverString("Files", &files));
    EXPECT_EQ(files, destination + "\\a.pix|");
}

TEST_F(ImportTest, ConvertAndInfoRecognisePicturesByContent) {
    const std::vector<BYTE> jpeg = JpegWithSegments(QuadrantPicture(40, 30), {});
    WritePhoto("photo.jpeg", jpeg);
    WritePhoto("IMG_0001.JPEG", jpeg);
    WritePhoto("old.jpe", jpeg);
    // 80 bytes are 5x4 pixels of four channels. The name says JPEG, so only the content can lead
    // to the "PNG 5x4" expected below.
    WritePhoto("png.jpg", RgbaPng(5, 4, Bytes(80, 200)));
    std::string infoArguments = "info";
    for (const char* name : {"photo.jpeg", "IMG_0001.JPEG", "old.jpe", "png.jpg"})
        infoArguments += " " + Quoted(photos + "\\" + name);
    const PixtoolRun info = RunPixtool(dir, infoArguments);
    EXPECT_EQ(info.status, 0) << info.out;
    EXPECT_EQ(CountOf(info.out, ": JPEG 40x30"), 3u) << info.out;
    EXPECT_NE(info.out.find("png.jpg: PNG 5x4"), std::string::npos) << info.out;

    const std::string big = photos + "\\big.png";
    WriteFileBytes(big, RgbaPng(64, 64, [] {
                       Bytes rgba;
                       // The BYTE casts wrap, for example 37 * 7 = 259 becomes 3. The busy pattern
                       // gives the encoder detail to lose, so that the quality has a clear effect
                       // on the file size.
                       for (int i = 0; i < 64 * 64; ++i) rgba.insert(rgba.end(), {BYTE(i * 7), BYTE(i / 3), BYTE(i), 255});
                       return rgba;
                   }()));
    ASSERT_EQ(RunPixtool(dir, "convert " + Quoted(big) + " " + Quoted(dir + "\\default.pix")).status, 0);
    ASSERT_EQ(RunPixtool(dir, "convert --quality 90 " + Quoted(big) + " " + Quoted(dir + "\\q90.pix")).status, 0);
    ASSERT_EQ(RunPixtool(dir, "convert --quality 30 " + Quoted(big) + " " + Quoted(dir + "\\q30.pix")).status, 0);
    // Equal bytes show that 90 is the default quality of convert.
    EXPECT_EQ(ReadFileBytes(dir + "\\default.pix"), ReadFileBytes(dir + "\\q90.pix"));
    EXPECT_GT(ReadFileBytes(dir + "\\q90.pix").size(), ReadFileBytes(dir + "\\q30.pix").size());
    ASSERT_EQ(RunPixtool(dir, "convert " + Quoted(photos + "\\photo.jpeg") + " " + Quoted(dir + "\\x.bmp")).status, 0);
    // Status 2 marks a refused command line, as opposed to the 1 that an import with failed
    // pictures returns.
    EXPECT_EQ(RunPixtool(dir, "convert --quality 0 " + Quoted(big) + " " + Quoted(dir + "\\x.pix")).status, 2);
}

}  // namespace
