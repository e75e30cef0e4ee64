#include <gtest/gtest.h>

#include "saver/core/pix_format.h"
#include "tests/support/photo_fixtures.h"
#include "tools/photos/import/import_record.h"

namespace {

// The tests derive their variants from copies of this record, so a changed field is the sole
// difference from it.
const ImportRecord kRecord = {"C:\\Photos\\IMG_0412.JPG", 4123456, 133000000000000000ULL, {1536, 1228}, 90};

// A picture file as the import writes it: header, then a JPEG stream with the record.
std::vector<BYTE> PictureFileWith(const std::string& comment) {
    // 0xFE is the JPEG comment marker, the place where the record text travels.
    const std::vector<BYTE> jpeg = JpegWithSegments(FlatPicture(8, 8, 1, 2, 3), {{0xFE, comment}});
    std::vector<BYTE> file(kPixHeaderSize);
    // The header needs the size of the finished JPEG, so the JPEG is built first and appended
    // after the header.
    MakePixHeader(file.data(), static_cast<DWORD>(jpeg.size()), 8, 8);
    file.insert(file.end(), jpeg.begin(), jpeg.end());
    return file;
}

TEST(ImportRecord, TravelsInsideThePictureFile) {
    const std::vector<BYTE> file = PictureFileWith(FormatImportRecord(kRecord));
    ImportRecord found;
    ASSERT_TRUE(FindImportRecord(file.data(), file.size(), &found));
    EXPECT_EQ(found.sourcePath, kRecord.sourcePath);
    EXPECT_EQ(found.sourceSize, kRecord.sourceSize);
    EXPECT_EQ(found.sourceModified, kRecord.sourceModified);
    EXPECT_EQ(found.box.width, 1536);
    EXPECT_EQ(found.box.height, 1228);
    EXPECT_EQ(found.quality, 90);
}

// FindImportRecord must return false, without reading past the given size, for foreign text as
// well as for files that stop early. The empty case passes a size of 0, where data() may be null.
TEST(ImportRecord, OtherFilesHoldNone) {
    const std::vector<BYTE> foreign = PictureFileWith("made with another program");
    const std::vector<BYTE> record = PictureFileWith(FormatImportRecord(kRecord));
    const struct {
        const char* what;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"another comment", foreign},
        {"no comment", PictureFileWith("")},
        {"cut before the comment", std::vector<BYTE>(record.begin(), record.begin() + 30)},
        {"empty", {}},
        {"header only", std::vector<BYTE>(record.begin(), record.begin() + kPixHeaderSize)},
    };
    for (const auto& c : cases) {
        ImportRecord found;
        EXPECT_FALSE(FindImportRecord(c.bytes.data(), c.bytes.size(), &found)) << c.what;
    }
}

TEST(ImportRecord, UpToDateOnlyForTheSameFileBoxAndQuality) {
    // Lambdas without captures convert to this function pointer, so each case can name the one
    // field it changes. The change is made on a copy and kRecord stays as it was.
    const auto changed = [](void (*change)(ImportRecord&)) {
        ImportRecord record = kRecord;
        change(record);
        return record;
    };
    EXPECT_TRUE(IsUpToDate(kRecord, kRecord));
    // Windows paths ignore letter case, so the same file spelled in lower case needs no new
    // import.
    EXPECT_TRUE(IsUpToDate(kRecord, changed([](ImportRecord& r) { r.sourcePath = "c:\\photos\\img_0412.jpg"; })));
    const struct {
        const char* what;
        ImportRecord wanted;
        bool samePath;
    } cases[] = {
        {"other source", changed([](ImportRecord& r) { r.sourcePath = "C:\\Photos\\IMG_0413.JPG"; }), false},
        {"source rewritten", changed([](ImportRecord& r) { r.sourceModified += 1; }), true},
        {"source size", changed([](ImportRecord& r) { r.sourceSize -= 1; }), true},
        {"box width", changed([](ImportRecord& r) { r.box.width = 1920; }), true},
        {"box height", changed([](ImportRecord& r) { r.box.height = 1080; }), true},
        {"quality", changed([](ImportRecord& r) { r.quality = 85; }), true},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(IsUpToDate(kRecord, c.wanted)) << c.what;
        // SameSourcePath looks at the path alone: it stays true for a rewritten source or another
        // box, where the picture is outdated but still belongs to that source.
        EXPECT_EQ(SameSourcePath(kRecord, c.wanted), c.samePath) << c.what;
    }
}

}  // namespace
