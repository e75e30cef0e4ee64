#include <gtest/gtest.h>

#include "tools/photos/import/gone_photos.h"

namespace {

// C:\Photos listed with a.jpg and its subfolder 2024 (listed with b.jpg); the share
// \\nas\photos offline; D:\Camera listed but its subfolder Old unreadable.
SourceScan Scan() {
    SourceScan scan;
    scan.listedFolders = {"c:\\photos", "c:\\photos\\2024", "d:\\camera", "e:"};
    scan.unreadFolders = {"\\\\nas\\photos", "d:\\camera\\old"};
    scan.seenFiles = {"c:\\photos\\a.jpg", "c:\\photos\\2024\\b.jpg", "c:\\photos\\notes.txt", "e:\\c.jpg"};
    return scan;
}

TEST(GonePhotos, APhotoIsGoneOnlyWhereTheScanLookedAndCouldSee) {
    const struct {
        const char* path;
        bool recursive;
        PhotoFate fate;
    } cases[] = {
        {"C:\\Photos\\a.jpg", true, PhotoFate::Present},
        {"C:\\PHOTOS\\2024\\B.JPG", true, PhotoFate::Present},
        {"E:\\c.jpg", false, PhotoFate::Present},
        {"C:\\Photos\\deleted.jpg", true, PhotoFate::Gone},
        {"C:\\Photos\\deleted.jpg", false, PhotoFate::Gone},
        {"C:\\Photos\\2024\\deleted.jpg", true, PhotoFate::Gone},
        {"E:\\deleted.jpg", true, PhotoFate::Gone},
        // A subfolder deleted whole, to any depth.
        {"C:\\Photos\\2023\\x.jpg", true, PhotoFate::Gone},
        {"C:\\Photos\\2023\\May\\x.jpg", true, PhotoFate::Gone},
        // Not looked for: subfolders not listed, or never under the folders given.
        {"C:\\Photos\\2023\\x.jpg", false, PhotoFate::OutOfScope},
        {"C:\\Other\\x.jpg", true, PhotoFate::OutOfScope},
        {"x.jpg", true, PhotoFate::OutOfScope},
        {"", true, PhotoFate::OutOfScope},
        // Behind a folder that could not be listed, however deep.
        {"\\\\nas\\photos\\x.jpg", true, PhotoFate::Unreachable},
        {"\\\\NAS\\Photos\\2020\\x.jpg", true, PhotoFate::Unreachable},
        {"D:\\Camera\\Old\\x.jpg", true, PhotoFate::Unreachable},
        {"D:\\Camera\\Old\\x.jpg", false, PhotoFate::Unreachable},
        {"D:\\Camera\\x.jpg", true, PhotoFate::Gone},
    };
    const SourceScan scan = Scan();
    for (const auto& c : cases)
        EXPECT_EQ(FateOfPhoto(c.path, scan, c.recursive), c.fate) << c.path << (c.recursive ? " recursive" : "");
}

}  // namespace
