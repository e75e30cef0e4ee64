#include <gtest/gtest.h>

#include "tools/photos/import/progress_text.h"

namespace {

TEST(ProgressText, LinesForTheConsoleForRedirectedOutputAndTheEnd) {
    // Rates and times are rounded to one decimal: 3.46 becomes 3.5, and 4.24 seconds below become
    // 4.2.
    EXPECT_EQ(StatusLine(12, 40, "IMG_0412.JPG", 3.46), "12/40  IMG_0412.JPG  3.5 pictures/s");
    EXPECT_EQ(PictureLine(1, 3, "C:\\P\\a.jpg", "a.pix", PictureOutcome::Made), "[1/3] C:\\P\\a.jpg -> a.pix (made)");
    EXPECT_EQ(PictureLine(2, 3, "C:\\P\\b.jpg", "b.pix", PictureOutcome::UpToDate),
              "[2/3] C:\\P\\b.jpg -> b.pix (up to date)");
    EXPECT_EQ(PictureLine(3, 3, "C:\\P\\c.jpg", "c.pix", PictureOutcome::Failed), "[3/3] C:\\P\\c.jpg -> c.pix (failed)");
    EXPECT_EQ(SummaryLine(10, 30, 1, 4.24), "made 10, up to date 30, failed 1 in 4.2 seconds");
}

}  // namespace
