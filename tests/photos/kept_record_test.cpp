#include <gtest/gtest.h>

#include "tools/photos/import/kept_record.h"

namespace {

KeptRecord Sample() {
    KeptRecord record;
    KeptPicture picture;
    picture.name = "IMG_0412 (2).pix";
    picture.size = 412345;
    picture.modified = 133800000000000001ull;
    picture.record = {"D:\\Photos 2024\\Rome; \"day 1\"\\IMG_0412.HEIC", 3456789, 133700000000000000ull, {1536, 864}, 90};
    record.pictures["img_0412 (2).pix"] = picture;
    picture.name = "a.pix";
    picture.record.sourcePath = "\\\\nas\\photos\\a.jpg";
    record.pictures["a.pix"] = picture;
    record.crashed.push_back({"C:\\Photos\\hostile.jpg", 1000, 133600000000000000ull});
    return record;
}

TEST(KeptRecord, ComesBackFromItsText) {
    KeptRecord back;
    ASSERT_TRUE(ParseKeptRecord(FormatKeptRecord(Sample()), &back));
    const KeptRecord sample = Sample();
    ASSERT_EQ(back.pictures.size(), 2u);
    for (const auto& entry : sample.pictures) {
        ASSERT_TRUE(back.pictures.count(entry.first)) << entry.first;
        const KeptPicture& p = back.pictures[entry.first];
        EXPECT_EQ(p.name, entry.second.name);
        EXPECT_EQ(p.size, entry.second.size);
        EXPECT_EQ(p.modified, entry.second.modified);
        EXPECT_TRUE(IsUpToDate(p.record, entry.second.record)) << p.record.sourcePath;
    }
    ASSERT_EQ(back.crashed.size(), 1u);
    EXPECT_EQ(back.crashed[0].path, "C:\\Photos\\hostile.jpg");
    EXPECT_EQ(back.crashed[0].size, 1000u);
    EXPECT_EQ(back.crashed[0].modified, 133600000000000000ull);

    ASSERT_TRUE(ParseKeptRecord(FormatKeptRecord(KeptRecord()), &back));
    EXPECT_TRUE(back.pictures.empty());
}

TEST(KeptRecord, AnythingButAWholeRecordIsRefused) {
    const std::string whole = FormatKeptRecord(Sample());
    const std::string title = "pixtool import record 1\n";
    const std::string texts[] = {
        "",
        whole.substr(0, whole.size() - 1),
        "pixtool import record 2\n",
        title + "picture\ta.pix\t1\t2\t3\t4\t5\t6\t7\n",
        title + "picture\t\t1\t2\t3\t4\t5\t6\t7\tC:\\a.jpg\n",
        title + "picture\ta.pix\t1\t2\t3\t4\t70000\t6\t7\tC:\\a.jpg\n",
        title + "picture\ta.pix\t1\t2\t3\t4\t5\t6\t101\tC:\\a.jpg\n",
        title + "picture\ta.pix\t1\t-2\t3\t4\t5\t6\t7\tC:\\a.jpg\n",
        title + "picture\ta.pix\t1\t99999999999999999999\t3\t4\t5\t6\t7\tC:\\a.jpg\n",
        title + "picture\ta.pix\t1\t2\t3\t4\t5\t6\t7\tC:\\a.jpg\npicture\tA.PIX\t1\t2\t3\t4\t5\t6\t7\tC:\\b.jpg\n",
        title + "crashed\t1\t2\n",
        title + "crashed\t1\t2\t\n",
        title + "\n",
        title + "other\tline\n",
    };
    for (const std::string& text : texts) {
        KeptRecord record = Sample();
        EXPECT_FALSE(ParseKeptRecord(text, &record)) << text;
        EXPECT_TRUE(record.pictures.empty() && record.crashed.empty()) << text;
    }
}

}  // namespace
