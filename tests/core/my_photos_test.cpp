#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <thread>

#include "framework/folder_creation.h"
#include "saver/core/my_photos.h"
#include "saver/core/pictures_folder.h"

namespace {

TEST(MyPhotos, ThePicturesHaveAFolderOfTheirOwnUnderThePictures) {
    const std::string pictures = UserPicturesFolder();
    ASSERT_FALSE(pictures.empty());
    EXPECT_EQ(ProductPicturesFolder(), pictures + "\\Pictavo Velorin");
    EXPECT_EQ(MyPhotosPictureFolder(), pictures + "\\Pictavo Velorin\\My Photos");
    EXPECT_EQ(MyPhotosStatusPath().rfind(MyPhotosPictureFolder() + "\\", 0), 0u);
    EXPECT_EQ(MyPhotosRecordPath().rfind(MyPhotosPictureFolder() + "\\", 0), 0u);
}

TEST(MyPhotos, TheStatusWrittenIsTheStatusRead) {
    ASSERT_TRUE(CreateFolderPath(MyPhotosPictureFolder()));
    ::DeleteFileA(MyPhotosStatusPath().c_str());
    EXPECT_FALSE(ReadMyPhotosStatus().known);

    ASSERT_TRUE(WriteMyPhotosStatus(1234));
    const MyPhotosStatus status = ReadMyPhotosStatus();
    EXPECT_TRUE(status.known);
    EXPECT_EQ(status.pictures, 1234u);
    // Today's date in the user's short format begins the time of the last import.
    SYSTEMTIME now;
    ::GetLocalTime(&now);
    char today[128] = {};
    ASSERT_GT(::GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, today, sizeof(today)), 0);
    EXPECT_EQ(status.lastImport.rfind(std::string(today) + " ", 0), 0u) << status.lastImport;

    ::DeleteFileA(MyPhotosStatusPath().c_str());
}

TEST(MyPhotos, ADamagedStatusFileIsUnknown) {
    ASSERT_TRUE(CreateFolderPath(MyPhotosPictureFolder()));
    const HANDLE file = ::CreateFileA(MyPhotosStatusPath().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const char text[] = "pixtool my photos 1\npictures=12";
    DWORD written = 0;
    ::WriteFile(file, text, sizeof(text) - 1, &written, nullptr);
    ::CloseHandle(file);
    EXPECT_FALSE(ReadMyPhotosStatus().known);
    ::DeleteFileA(MyPhotosStatusPath().c_str());
}

TEST(MyPhotos, OneImportAtATime) {
    EXPECT_FALSE(PhotoImportRunning());
    {
        PhotoImportLock first;
        ASSERT_TRUE(first.Held());
        bool seenElsewhere = false, heldElsewhere = true;
        // A mutex is owned by a thread: what another thread, as another process, sees.
        const auto probe = [&] {
            seenElsewhere = PhotoImportRunning();
            PhotoImportLock second;
            heldElsewhere = second.Held();
        };
        std::thread(probe).join();
        EXPECT_TRUE(seenElsewhere);
        EXPECT_FALSE(heldElsewhere);
    }
    EXPECT_FALSE(PhotoImportRunning());
    PhotoImportLock again;
    EXPECT_TRUE(again.Held());
}

}  // namespace
