#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/slideshow/picture_dealer.h"

namespace {

// A source of pictures in a fixed cycle, as the file list and the sorted folder give them:
// each move takes the one after `Current File`.
struct CycleSource {
    std::vector<CString> pictures;
    int moves = 0;
    BOOL Advance(SaverSettings& s) {
        ++moves;
        size_t next = 0;
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (pictures[i] == s.CurrentFile) next = (i + 1) % pictures.size();
        }
        s.CurrentFile = pictures[next];
        return TRUE;
    }
};

const void* Seat(int n) { return reinterpret_cast<const void*>(static_cast<intptr_t>(n + 1)); }

TEST(PictureDealer, OneWindowMovesExactlyOnceEvenOntoItsOwnPicture) {
    PictureDealer dealer;
    SaverSettings s;
    CycleSource source{{"a.pix"}};
    s.CurrentFile = "a.pix";
    dealer.Show(Seat(0), "a.pix");
    EXPECT_TRUE(dealer.DealNext(Seat(0), s, [&] { return source.Advance(s); }));
    EXPECT_EQ(source.moves, 1);
    EXPECT_STREQ(s.CurrentFile, "a.pix");
}

// Windows take turns; none is given what another shows while the source has enough
// pictures, and the shared position ends on the picture dealt last.
TEST(PictureDealer, WindowsInTurnNeverShowTheSamePicture) {
    for (size_t pictures = 2; pictures <= 5; ++pictures) {
        for (int windows = 2; windows <= static_cast<int>(pictures); ++windows) {
            PictureDealer dealer;
            SaverSettings s;
            CycleSource source;
            for (size_t i = 0; i < pictures; ++i) source.pictures.push_back(CString(std::to_string(i).c_str()));
            std::vector<CString> shown(windows);
            for (int turn = 0; turn < 3 * windows; ++turn) {
                const int w = turn % windows;
                dealer.DealNext(Seat(w), s, [&] { return source.Advance(s); });
                shown[w] = s.CurrentFile;
                for (int other = 0; other < windows && turn >= windows - 1; ++other) {
                    if (other == w) continue;
                    EXPECT_NE(shown[other], shown[w]) << pictures << " pictures, turn " << turn;
                }
            }
        }
    }
}

// A random order draws from the clock and repeats itself within a second; the dealer then
// steps on in sorted order instead, and gives the chosen order back.
TEST(PictureDealer, ARepeatingRandomOrderStepsOnInSortedOrder) {
    PictureDealer dealer;
    SaverSettings s;
    s.FileMode = SOURCE_DIRECTORY;
    s.DirChangeMode = ORDER_RANDOM;
    dealer.Show(Seat(0), "b.pix");
    std::vector<int> ordersSeen;
    const BOOL moved = dealer.DealNext(Seat(1), s, [&] {
        ordersSeen.push_back(s.DirChangeMode);
        s.CurrentFile = s.DirChangeMode == ORDER_RANDOM ? "b.pix" : "c.pix";
        return TRUE;
    });
    EXPECT_TRUE(moved);
    EXPECT_STREQ(s.CurrentFile, "c.pix");
    EXPECT_EQ(ordersSeen, (std::vector<int>{ORDER_RANDOM, ORDER_RANDOM, ORDER_ALPHABETICAL}));
    EXPECT_EQ(s.DirChangeMode, ORDER_RANDOM);
}

// A window that left no longer holds its picture back; an empty source ends the search.
TEST(PictureDealer, LeavingFreesThePictureAndAnEmptySourceStops) {
    PictureDealer dealer;
    SaverSettings s;
    CycleSource source{{"a.pix", "b.pix"}};
    dealer.Show(Seat(0), "b.pix");
    s.CurrentFile = "a.pix";
    dealer.Leave(Seat(0));
    dealer.DealNext(Seat(1), s, [&] { return source.Advance(s); });
    EXPECT_STREQ(s.CurrentFile, "b.pix");

    int moves = 0;
    dealer.Show(Seat(0), "a.pix");
    EXPECT_FALSE(dealer.DealNext(Seat(1), s, [&] {
        ++moves;
        s.CurrentFile.Empty();
        return FALSE;
    }));
    EXPECT_EQ(moves, 1);
}

}  // namespace
