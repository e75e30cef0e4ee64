/*
 * Exercises the host versions of the memory, palette, file, drawing, folder and string calls
 * through their public Win32 names. Several tests take a census of live objects before and after
 * their work, so a leaked or doubly counted object shows up as a changed number. Misuse is
 * provoked inside death tests, which run it in a child process and match its error output; those
 * that expect buffer-overflow or use-after-free texts need a build with AddressSanitizer. Palettes
 * come from MakeLogPalette, whose regular colours let the expected pixels be worked out by hand.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/host/winstub/census.h"

namespace {

// The stand-in must behave like Windows wherever the readers rely on it, and must let the
// sanitizers see every block's end.

TEST(WinStubMemory, MovableBlockKeepsItsHandleAndContentsWhenGrown) {
    // Compared with the census at the end, so blocks left by earlier tests do not matter, only a
    // change made here.
    const WinStubCensus before = TakeWinStubCensus();
    HGLOBAL block = GlobalAlloc(GHND, 8);
    ASSERT_NE(block, nullptr);
    auto* bytes = static_cast<BYTE*>(GlobalLock(block));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], 0) << i;
    std::memcpy(bytes, "pictures", 8);
    EXPECT_EQ(GlobalHandle(bytes), block);
    GlobalUnlock(block);

    // Flags of 0 suffice because the block was unlocked just above; a locked one would be refused.
    ASSERT_EQ(GlobalReAlloc(block, 4096, 0), block);
    EXPECT_EQ(GlobalSize(block), 4096u);
    auto* grown = static_cast<BYTE*>(GlobalLock(block));
    EXPECT_EQ(std::memcmp(grown, "pictures", 8), 0);
    EXPECT_EQ(GlobalHandle(grown), block);
    // Only the old address value is looked up; nothing is read through it. The check needs a
    // reallocation that really moves the block, which also makes stale pointers detectable.
    EXPECT_EQ(GlobalHandle(bytes), nullptr) << "the old address must be gone after a move";
    GlobalUnlock(block);
    EXPECT_EQ(GlobalFree(block), nullptr);
    EXPECT_TRUE(TakeWinStubCensus() == before);
}

TEST(WinStubMemory, LockedBlockDoesNotGrowUnlessAllowedToMove) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 16);
    ASSERT_NE(GlobalLock(block), nullptr);
    // The refusal must leave the block intact, because the next line grows the same handle.
    EXPECT_EQ(GlobalReAlloc(block, 32, 0), nullptr);
    EXPECT_EQ(GlobalReAlloc(block, 32, GMEM_MOVEABLE), block);
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST(WinStubMemory, ImpossibleSizeFailsInsteadOfExhaustingTheMachine) {
    // 1 << 40 is one tebibyte. SIZE_T is widened before the shift, since a 32-bit int could not
    // hold the result.
    EXPECT_EQ(GlobalAlloc(GHND, SIZE_T(1) << 40), nullptr);
    EXPECT_EQ(LocalAlloc(LPTR, SIZE_T(1) << 40), nullptr);
}

TEST(WinStubMemory, LocalBlocksAreCountedUntilFreed) {
    const size_t before = TakeWinStubCensus().localBlocks;
    HLOCAL block = LocalAlloc(LPTR, 100);
    ASSERT_NE(block, nullptr);
    // Index 99 is the last of the 100 bytes, so the zero fill is checked to the end. LPTR blocks
    // are fixed, which is why the handle can be used as a pointer.
    EXPECT_EQ(static_cast<BYTE*>(block)[99], 0);
    EXPECT_EQ(TakeWinStubCensus().localBlocks, before + 1);
    EXPECT_EQ(LocalFree(block), nullptr);
    EXPECT_EQ(TakeWinStubCensus().localBlocks, before);
}

using WinStubDeathTest = ::testing::Test;

TEST_F(WinStubDeathTest, WritingPastABlockIsReported) {
    // Valid indices are 0 to 39, so index 40 is the first byte past the end, and it is caught only
    // if the block has no slack behind it. The pointer is volatile so that the compiler cannot
    // drop a write whose result is unused.
    EXPECT_DEATH(
        {
            HGLOBAL block = GlobalAlloc(GHND, 40);
            auto* bytes = static_cast<volatile BYTE*>(GlobalLock(block));
            bytes[40] = 1;
        },
        "heap-buffer-overflow");
}

TEST_F(WinStubDeathTest, UsingAnAddressKeptFromBeforeAMoveIsReported) {
    // The block is unlocked first, so flags of 0 let it move. The write then goes through the
    // address from before the move, which must already be released memory.
    EXPECT_DEATH(
        {
            HGLOBAL block = GlobalAlloc(GHND, 40);
            auto* stale = static_cast<volatile BYTE*>(GlobalLock(block));
            GlobalUnlock(block);
            GlobalReAlloc(block, 80, 0);
            stale[0] = 1;
        },
        "heap-use-after-free");
}

TEST_F(WinStubDeathTest, FreeingTwiceIsReported) {
    EXPECT_DEATH(
        {
            HGLOBAL block = GlobalAlloc(GHND, 4);
            GlobalFree(block);
            GlobalFree(block);
        },
        "GlobalFree");
}

// Builds the palette inside the caller's string, so the pointer holds only while storage lives and
// is not changed. Entry i is (10i, 20i, 30i), for example (30, 60, 90) for entry 3; blue wraps
// from entry 9 on, where 270 becomes 14. The size has room for one entry more than needed, since
// LOGPALETTE already contains one.
LOGPALETTE* MakeLogPalette(std::string& storage, WORD count) {
    storage.assign(sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY), '\0');
    auto* log = reinterpret_cast<LOGPALETTE*>(&storage[0]);
    log->palVersion = 0x300;
    log->palNumEntries = count;
    for (WORD i = 0; i < count; ++i) log->palPalEntry[i] = PALETTEENTRY{BYTE(i * 10), BYTE(i * 20), BYTE(i * 30), 0};
    return log;
}

TEST(WinStubPalette, EntriesReadBackAndAreClippedToThePalette) {
    std::string storage;
    HPALETTE palette = CreatePalette(MakeLogPalette(storage, 5));
    ASSERT_NE(palette, nullptr);
    // With no buffer and a count of 0 the call returns the palette's size.
    EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 5u);
    PALETTEENTRY entries[8] = {};
    // Only entries 3 and 4 remain from index 3 of 5, so 2 are copied: entry 3 has red 3 * 10 and
    // entry 4 has blue 4 * 30.
    EXPECT_EQ(GetPaletteEntries(palette, 3, 8, entries), 2u);
    EXPECT_EQ(entries[0].peRed, 30);
    EXPECT_EQ(entries[1].peBlue, 120);
    EXPECT_EQ(GetPaletteEntries(palette, 5, 1, entries), 0u);
    WORD count = 0;
    // For a palette GetObject delivers just the entry count as a WORD, hence the result of 2
    // bytes.
    EXPECT_EQ(GetObjectA(palette, sizeof(count), &count), 2);
    EXPECT_EQ(count, 5);
    EXPECT_TRUE(DeleteObject(palette));
}

struct NearestCase {
    COLORREF color;
    UINT index;
};

TEST(WinStubPalette, NearestIndexIsTheClosestColourAndTheLowestOnATie) {
    std::string storage;
    LOGPALETTE* log = MakeLogPalette(storage, 4);
    // Makes entries 1 and 3 identical, so a colour near both must give the lower index, 1.
    log->palPalEntry[3] = log->palPalEntry[1];
    HPALETTE palette = CreatePalette(log);
    // The entries are black, (10, 20, 30), (20, 40, 60) and the duplicate. White goes to 2 as the
    // brightest, and (21, 39, 61) is off by one in each channel from the same entry.
    const NearestCase cases[] = {{RGB(0, 0, 0), 0}, {RGB(10, 20, 30), 1}, {RGB(21, 39, 61), 2},
                                 {RGB(255, 255, 255), 2}, {RGB(9, 21, 29), 1}};
    for (const NearestCase& c : cases) EXPECT_EQ(GetNearestPaletteIndex(palette, c.color), c.index) << c.color;
    DeleteObject(palette);
}

TEST(WinStubPalette, DefaultPaletteHasTheTwentyStaticColours) {
    HPALETTE palette = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    PALETTEENTRY entries[20];
    ASSERT_EQ(GetPaletteEntries(palette, 0, 20, entries), 20u);
    // 765 is 3 * 255, which only pure white reaches; a sum of 0 likewise means pure black.
    EXPECT_EQ(entries[19].peRed + entries[19].peGreen + entries[19].peBlue, 765);
    EXPECT_EQ(entries[0].peRed + entries[0].peGreen + entries[0].peBlue, 0);
    const size_t live = TakeWinStubCensus().gdiObjects;
    EXPECT_TRUE(DeleteObject(palette)) << "deleting a stock object is harmless";
    EXPECT_EQ(TakeWinStubCensus().gdiObjects, live);
}

TEST_F(WinStubDeathTest, PaletteUsedAfterDeletionIsReported) {
    EXPECT_DEATH(
        {
            std::string storage;
            HPALETTE palette = CreatePalette(MakeLogPalette(storage, 2));
            DeleteObject(palette);
            GetNearestPaletteIndex(palette, 0);
        },
        "no live palette");
}

TEST(WinStubFiles, WriteSeekReadRoundTrip) {
    char path[] = "/tmp/pix-winstub-XXXXXX";
    // mkstemp creates the file to reserve a unique name. The descriptor is closed at once, and
    // CREATE_ALWAYS then reopens and empties that file.
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    const size_t openBefore = TakeWinStubCensus().openFiles;
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD moved = 0;
    EXPECT_TRUE(WriteFile(file, "0123456789", 10, &moved, nullptr));
    EXPECT_EQ(moved, 10u);
    LARGE_INTEGER size;
    ASSERT_TRUE(GetFileSizeEx(file, &size));
    EXPECT_EQ(size.QuadPart, 10);
    LARGE_INTEGER to;
    to.QuadPart = 4;
    // Writing left the position at 10. Moving to 4 leaves 6 bytes, and the zeroed buffer supplies
    // the terminator for the string comparison.
    ASSERT_TRUE(SetFilePointerEx(file, to, nullptr, FILE_BEGIN));
    char buffer[16] = {};
    EXPECT_TRUE(ReadFile(file, buffer, 16, &moved, nullptr));
    EXPECT_EQ(moved, 6u) << "a read at the end returns what is there";
    EXPECT_STREQ(buffer, "456789");
    EXPECT_TRUE(ReadFile(file, buffer, 16, &moved, nullptr));
    EXPECT_EQ(moved, 0u);
    EXPECT_EQ(TakeWinStubCensus().openFiles, openBefore + 1);
    EXPECT_TRUE(CloseHandle(file));
    EXPECT_EQ(TakeWinStubCensus().openFiles, openBefore);
    EXPECT_TRUE(DeleteFileA(path));
    // The second deletion has to fail, which proves that the first one removed the file.
    EXPECT_FALSE(DeleteFileA(path));
}

TEST(WinStubFiles, MissingFilesAndFoldersDoNotOpen) {
    EXPECT_EQ(CreateFileA("/nonexistent/pix/x.bmp", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    // A POSIX open for reading accepts a folder, so the refusal expected here takes an explicit
    // check.
    EXPECT_EQ(CreateFileA("/tmp", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFileA("", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
}

TEST_F(WinStubDeathTest, ClosingAFileTwiceIsReported) {
    EXPECT_DEATH(
        {
            HANDLE file = CreateFileA("/dev/null", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            CloseHandle(file);
            CloseHandle(file);
        },
        "closed twice");
}

// A 3 x 2 picture of 8 bits a pixel, bottom-up, whose colour table holds palette indices.
struct PaletteDib {
    // The image size of 8 is two rows of three pixels, each padded to four bytes; the 4 near the
    // end is the number of colours in the table.
    BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER), 3, 2, 1, 8, BI_RGB, 8, 0, 0, 4, 0};
    // Must directly follow the header, because Info() presents both as one BITMAPINFO. The 40-byte
    // header leaves no gap before it.
    WORD table[4] = {0, 1, 2, 3};
    BYTE rows[8] = {0, 1, 2, 0,   // bottom row
                    3, 3, 1, 0};  // top row
};

// Provides a 6 x 4 memory bitmap and a four-colour palette, both selected into a device context.
// Index 0 is black, 1 is (10, 20, 30), 2 is (20, 40, 60) and 3 is white. The previous objects are
// kept so that TearDown can select them again before it deletes its own.
class MemoryDcTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The string ends with this method, so the palette has to hold its own copy of the entries
        // by then.
        std::string storage;
        LOGPALETTE* log = MakeLogPalette(storage, 4);
        log->palPalEntry[3] = PALETTEENTRY{255, 255, 255, 0};
        palette = CreatePalette(log);
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, 6, 4);
        oldBitmap = SelectObject(dc, bitmap);
        oldPalette = SelectPalette(dc, palette, FALSE);
    }
    void TearDown() override {
        SelectPalette(dc, oldPalette, TRUE);
        SelectObject(dc, oldBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
        DeleteObject(palette);
    }
    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&dib.header); }

    PaletteDib dib;
    HPALETTE palette = nullptr;
    HPALETTE oldPalette = nullptr;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ oldBitmap = nullptr;
};

TEST_F(MemoryDcTest, StretchedDrawShowsTheTopRowOnTopThroughTheSelectedPalette) {
    // Each source pixel covers 2 x 2 target pixels, and the result counts the 2 source rows.
    // Target (5, 1) is column 2 of the top row, index 1; (4, 3) is column 2 of the bottom row,
    // index 2.
    ASSERT_EQ(StretchDIBits(dc, 0, 0, 6, 4, 0, 0, 3, 2, dib.rows, Info(), DIB_PAL_COLORS, SRCCOPY), 2);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 5, 1), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 4, 3), RGB(20, 40, 60));
    // Valid columns are 0 to 5, so 6 lies just outside the bitmap.
    EXPECT_EQ(GetPixel(dc, 6, 0), CLR_INVALID);
}

TEST_F(MemoryDcTest, MaskAndPaintPassesCombineWithTheTarget) {
    StretchDIBits(dc, 0, 0, 3, 2, 0, 0, 3, 2, dib.rows, Info(), DIB_PAL_COLORS, SRCCOPY);
    dib.rows[4] = 0;  // top-left pixel becomes black
    // Black clears a pixel under AND, while the other pixels meet their own colour and stay the
    // same.
    StretchDIBits(dc, 0, 0, 3, 2, 0, 0, 3, 2, dib.rows, Info(), DIB_PAL_COLORS, SRCAND);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
    dib.rows[4] = 2;
    // OR with the cleared pixel gives exactly the source colour, (20, 40, 60). This is the second
    // half of drawing through a mask.
    StretchDIBits(dc, 0, 0, 3, 2, 0, 0, 3, 2, dib.rows, Info(), DIB_PAL_COLORS, SRCPAINT);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(20, 40, 60));
}

TEST_F(MemoryDcTest, DrawingAtOwnSizeTakesOnlyTheGivenScanLines) {
    StretchDIBits(dc, 0, 0, 6, 4, 0, 0, 3, 2, dib.rows, Info(), DIB_PAL_COLORS, SRCCOPY);
    // Only the bottom scan line is handed over: the top row of the target stays as it was.
    ASSERT_EQ(SetDIBitsToDevice(dc, 1, 0, 3, 2, 0, 0, 0, 1, dib.rows, Info(), DIB_PAL_COLORS), 1);
    // The picture's top row would land on target row 0, but it was not handed over. Its bottom row
    // lands on row 1 from x = 1 with indices 0, 1 and 2; (1, 1) was white before, so black there
    // proves the draw.
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 2, 1), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 3, 1), RGB(20, 40, 60));
}

TEST_F(MemoryDcTest, RowsReachingPastThePictureAreReported) {
    // 40 rows of 4 bytes ask for 160 bytes where the array has 8. The header is changed only in
    // the child process, so the fixture here keeps its height of 2.
    EXPECT_DEATH(
        {
            BITMAPINFOHEADER& header = dib.header;
            header.biHeight = 40;  // claims far more rows than the block holds
            StretchDIBits(dc, 0, 0, 6, 4, 0, 0, 3, 40, dib.rows, Info(), DIB_PAL_COLORS, SRCCOPY);
        },
        "buffer-overflow");
}

TEST(WinStubFolders, ListingGivesEveryEntryOnceAndMatchesThePattern) {
    char folder[] = "/tmp/pix-folder-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string base(folder);
    for (const char* name : {"b.pix", "a.PIX", "notes.txt"}) std::fclose(std::fopen((base + "/" + name).c_str(), "w"));
    ASSERT_EQ(mkdir((base + "/sub.pix").c_str(), 0755), 0);

    const size_t openBefore = TakeWinStubCensus().folderListings;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((base + "\\*.*").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    // A multiset keeps duplicates, so an entry listed twice fails the comparison below; it also
    // makes the listing order irrelevant.
    std::multiset<std::string> names;
    bool subIsFolder = false;
    // FindFirstFileA has already delivered one entry, so the body must run before FindNextFileA
    // overwrites data.
    do {
        names.insert(data.cFileName);
        if (std::string(data.cFileName) == "sub.pix") subIsFolder = data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    } while (FindNextFileA(find, &data));
    EXPECT_EQ(TakeWinStubCensus().folderListings, openBefore + 1);
    EXPECT_TRUE(FindClose(find));
    EXPECT_EQ(TakeWinStubCensus().folderListings, openBefore);
    EXPECT_EQ(names, (std::multiset<std::string>{".", "..", "a.PIX", "b.pix", "notes.txt", "sub.pix"}));
    EXPECT_TRUE(subIsFolder);

    find = FindFirstFileA((base + "/*.t?t").c_str(), &data);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    EXPECT_STREQ(data.cFileName, "notes.txt");
    EXPECT_FALSE(FindNextFileA(find, &data));
    FindClose(find);
    // A failed search opens no listing, so there is nothing to close.
    EXPECT_EQ(FindFirstFileA((base + "/missing\\*.*").c_str(), &data), INVALID_HANDLE_VALUE);
    std::system(("rm -rf " + base).c_str());
}

struct OrderCase {
    const char* a;
    const char* b;
    int expected;
};

TEST(WinStubStrings, StringSortOrder) {
    // Digits compare one at a time, so "10" comes before "9". "Zebra" follows "apple" although Z
    // has the smaller byte value, because case counts only when the strings are otherwise equal.
    const OrderCase cases[] = {
        {"a.pix", "b.pix", CSTR_LESS_THAN},   {"B.pix", "a.pix", CSTR_GREATER_THAN},
        {"a.pix", "A.pix", CSTR_LESS_THAN},   {"abc", "abc", CSTR_EQUAL},
        {"ab", "abc", CSTR_LESS_THAN},        {"_x", "1", CSTR_LESS_THAN},
        {"9", "a", CSTR_LESS_THAN},           {"10", "9", CSTR_LESS_THAN},
        {"Zebra", "apple", CSTR_GREATER_THAN}};
    for (const OrderCase& c : cases) {
        EXPECT_EQ(CompareStringA(LOCALE_SYSTEM_DEFAULT, SORT_STRINGSORT, c.a, -1, c.b, -1), c.expected)
            << c.a << " / " << c.b;
    }
    EXPECT_EQ(CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, "a", -1, "A", -1), CSTR_EQUAL);
    // The length of 2 cuts "abX" down to "ab", while -1 has the other string measured up to its
    // terminator.
    EXPECT_EQ(CompareStringA(LOCALE_SYSTEM_DEFAULT, 0, "abX", 2, "ab", -1), CSTR_EQUAL);
}

}  // namespace
