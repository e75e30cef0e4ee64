#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "saver/core/picture_round.h"
#include "saver/slideshow/process_flags.h"
#include "saver/slideshow/show_wnd.h"
#include "tests/support/show_window_fixture.h"
#include "tests/support/wine_paths.h"

namespace {

// The first, second, third and fifth of these are not exact matches on screen, so they are
// compared through Near. quad.pix has red and green above blue and yellow, blue.pix is all blue
// and wide.pix all magenta.
const COLORREF kRed = RGB(220, 0, 0);
const COLORREF kGreen = RGB(0, 200, 0);
const COLORREF kBlue = RGB(0, 0, 220);
const COLORREF kYellow = RGB(230, 230, 0);
const COLORREF kMagenta = RGB(200, 0, 200);

// The helpers take the picture's rectangle from the window's fields and the colours from the
// screen, so a field that disagrees with the drawing fails the test.
class ShowWindow : public ShowWindowTest {
protected:
    // Shows `files` (joined with "|") starting at `current`.
    void ShowList(const std::string& files, const std::string& current) {
        // Has to run before the window is created to decide its first picture. Entries normally
        // end with a separator, the last one included.
        WriteSaverString("Files", files);
        WriteSaverString("Current File", current);
    }

    // Every pixel of the working area is the picture's colour inside its rectangle and the
    // background outside it.
    void ExpectOnlyPicture(const CShowWnd* window, COLORREF colour) {
        const PixelCapture pixels = Capture(window);
        // Right and bottom are exclusive, as PtInRect expects: a 400-pixel picture at x 312 covers
        // columns 312 to 711, and column 712 must already be background.
        const RECT picture = {Probe(window).m_x, Probe(window).m_y, Probe(window).m_x + Probe(window).m_drawWidth,
                              Probe(window).m_y + Probe(window).m_drawHeight};
        int wrong = 0;
        // The loop covers m_rcClient and not the whole window, because a ticker band takes its
        // rows out of that area.
        for (int y = Probe(window).m_rcClient.top; y < Probe(window).m_rcClient.bottom; ++y) {
            for (int x = Probe(window).m_rcClient.left; x < Probe(window).m_rcClient.right; ++x) {
                const POINT p = {x, y};
                const COLORREF actual = pixels.At(x, y);
                const bool inside = PtInRect(&picture, p);
                // The picture may differ a little in colour, but the background is a plain fill
                // and has to match exactly, so that even a faint remnant of an older picture
                // counts as wrong.
                if (inside ? Near(actual, colour) : actual == kBack) continue;
                // Only the first five wrong pixels are printed; all are counted. A misplaced
                // picture could otherwise report hundreds of thousands.
                if (++wrong <= 5)
                    ADD_FAILURE() << (inside ? "picture" : "background") << " pixel " << x << "," << y << " is "
                                  << std::hex << actual;
            }
        }
        EXPECT_EQ(wrong, 0);
    }

    // The status box is centred on the window's centre, its top on the centre line, and as
    // wide as `text` in the device context's default font.
    void ExpectStatusText(const CShowWnd* window, const std::string& text) {
        RECT client = {};
        ::GetClientRect(window->m_hWnd, &client);
        HDC dc = ::GetDC(window->m_hWnd);
        // The expected width is measured with the window's own device context rather than written
        // down, so it follows the font installed on the machine.
        SIZE extent = {};
        ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        ::ReleaseDC(window->m_hWnd, dc);

        const PixelCapture pixels = Capture(window);
        const int centreX = client.right / 2, centreY = client.bottom / 2;
        // The top row of the text cell is blank, so it shows the box's whole width.
        const RedSpan top = RedSpanOnRow(pixels, centreY);
        // Without a red pixel both ends are -1 and the widths below would mean nothing, so the
        // helper stops here.
        ASSERT_GE(top.first, 0) << "no red box at the centre";
        // Both ends are inclusive, hence the + 1: columns 400 to 499 make a width of 100.
        EXPECT_NEAR(top.last - top.first + 1, extent.cx, 1);
        EXPECT_NEAR((top.first + top.last + 1) / 2, centreX, 1);
        // Row centreY - 1 is the last one above the box and centreY + extent.cy the first one
        // below it; together they fix its height.
        EXPECT_EQ(RedSpanOnRow(pixels, centreY - 1).first, -1) << "the box starts on the centre line";
        EXPECT_EQ(RedSpanOnRow(pixels, centreY + extent.cy).first, -1) << "the box is one line high";
    }

    // quad.pix where the window says it stands: each quarter's colour at the quarter's
    // centre, and the background just outside each edge.
    void ExpectQuadPicture(const CShowWnd* window) {
        // The samples scale with the drawn size, so one check serves both windows. For 800 x 600
        // at (112, 84) the red sample is (312, 234) and the yellow one (712, 534), far from the
        // borders between quarters, where scaling may blend colours.
        const int x = Probe(window).m_x, y = Probe(window).m_y, w = Probe(window).m_drawWidth, h = Probe(window).m_drawHeight;
        const PixelCapture pixels = Capture(window);
        EXPECT_TRUE(Near(pixels.At(x + w / 4, y + h / 4), kRed));
        EXPECT_TRUE(Near(pixels.At(x + 3 * w / 4, y + h / 4), kGreen));
        EXPECT_TRUE(Near(pixels.At(x + w / 4, y + 3 * h / 4), kBlue));
        EXPECT_TRUE(Near(pixels.At(x + 3 * w / 4, y + 3 * h / 4), kYellow));
        // The four edge samples are the first pixels outside the rectangle, at the middle of each
        // side, and catch a picture drawn one pixel too large or shifted.
        EXPECT_EQ(pixels.At(x - 1, y + h / 2), kBack);
        EXPECT_EQ(pixels.At(x + w, y + h / 2), kBack);
        EXPECT_EQ(pixels.At(x + w / 2, y - 1), kBack);
        EXPECT_EQ(pixels.At(x + w / 2, y + h), kBack);
    }
};

// An 800 x 600 picture, centred: in the preview a miniature scaled by 112 / 768.
TEST_F(ShowWindow, PictureIsSizedAndCentred) {
    // Preview: 800 * 112 / 768 = 116 and 600 * 112 / 768 = 87, both rounded down. The corner is
    // the centre less half the size, each half rounded down: 76 - 58 = 18 and 56 - 43 = 13.
    // Halving the free height instead, (112 - 87) / 2, would give 12.
    const struct {
        bool preview;
        int width, height, x, y;
    } cases[] = {{true, 116, 87, 18, 13}, {false, 800, 600, 112, 84}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preview ? "preview" : "screen-sized");
        ShowList(TestPicture("quad.pix") + "|", TestPicture("quad.pix"));
        CShowWnd* window = c.preview ? CreatePreview() : CreateScreenSized();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Probe(window).m_bPreview, c.preview ? TRUE : FALSE);
        EXPECT_EQ(Probe(window).m_drawWidth, c.width);
        EXPECT_EQ(Probe(window).m_drawHeight, c.height);
        EXPECT_EQ(Probe(window).m_x, c.x);
        EXPECT_EQ(Probe(window).m_y, c.y);
        ExpectQuadPicture(window);
        // Resets the fixture for the next case; otherwise its pointers would be overwritten while
        // the old window still stood.
        CloseWindows();
    }
}

// The band lies at the bottom of the screen, below the small window.
TEST_F(ShowWindow, PreviewShowsNothingOfTheTicker) {
    WriteSaverDword("ShowTicker", 1);
    ShowList(TestPicture("blue.pix") + "|", TestPicture("blue.pix"));
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    const PixelCapture pixels = Capture(window);
    // The columns lie left and right of the miniature: blue.pix is 400 x 300, so it is drawn 58
    // wide from x 47. Row 111 is the window's last, where a band at the bottom would show.
    for (int y : {0, 60, 100, 111})
        for (int x : {0, 5, 150}) EXPECT_EQ(pixels.At(x, y), kBack) << x << "," << y;
}

TEST_F(ShowWindow, LargePictureIsDrawnAtTheMaximumSize) {
    // The width is the tighter limit for this 2000 x 1000 picture: 819 wide gives 819 * 1000 /
    // 2000 = 409 high, well under 614.
    WriteSaverDword("MaxWidth", 819);
    WriteSaverDword("MaxHeight", 614);
    ShowList(TestPicture("wide.pix") + "|", TestPicture("wide.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Probe(window).m_imageWidth, 2000);
    EXPECT_EQ(Probe(window).m_imageHeight, 1000);
    EXPECT_EQ(Probe(window).m_drawWidth, 819);
    EXPECT_EQ(Probe(window).m_drawHeight, 409);
    ExpectOnlyPicture(window, kMagenta);
}

TEST_F(ShowWindow, MissingFileShowsTheLoadFailure) {
    const std::string missing = TestPicture("missing.pix");
    ShowList(missing + "|", missing);
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    // State 2 goes with the failure text, and state 0 is expected again after a picture has
    // loaded.
    EXPECT_EQ(Probe(window).m_loadState, 2);
    EXPECT_FALSE(Probe(window).m_bPictureShown);
    ExpectStatusText(window, "Unable to load file: " + missing);
}

TEST_F(ShowWindow, PreviewShowsTheLoadFailure) {
    const std::string missing = TestPicture("missing.pix");
    ShowList(missing + "|", missing);
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    const PixelCapture pixels = Capture(window);
    // Row 56 is the centre line of the 112-pixel window. A box wider than the window is cut at
    // both sides, so red runs from column 0 to 151.
    const RedSpan top = RedSpanOnRow(pixels, 56);
    EXPECT_EQ(top.first, 0) << "the text is wider than the preview";
    EXPECT_EQ(top.last, 151);
    EXPECT_EQ(RedSpanOnRow(pixels, 55).first, -1);
}

TEST_F(ShowWindow, EmptyListShowsThatNoImageWasSelected) {
    ShowList("", "");
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    // The text is measured as written here, so the two spaces after the first sentence count
    // towards the width.
    ExpectStatusText(window, "No Image was selected.  Run SETUP to select an image.");
}

TEST_F(ShowWindow, AFileThatIsNotAPictureFailsToLoad) {
    const std::string dir = ScratchDir("show_bad_files");
    const std::string garbage = dir + "\\garbage.pix";
    // This path leads to a file with content, so its failure has to come from reading the content
    // and not from a missing file. The other two paths are not created here.
    WriteFile(garbage, std::string(21, '\0') + "this is no JPEG stream at all");
    for (const std::string& path : {garbage, TestPicture("quad.pix") + ".jpg", dir + "\\noextension"}) {
        ShowList(path + "|", path);
        CShowWnd* window = CreatePreview();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Probe(window).m_loadState, 2) << path;
        // A failed load must leave no image object behind, not merely report the state.
        EXPECT_EQ(Probe(window).m_pImage, nullptr) << path;
        CloseWindows();
    }
}

TEST_F(ShowWindow, FailedChangeLeavesThePreviousPictureUnderTheText) {
    const std::string missing = TestPicture("missing.pix");
    ShowList(TestPicture("quad.pix") + "|" + missing + "|", TestPicture("quad.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Probe(window).NextPicture());
    EXPECT_EQ(app.Settings().CurrentFile, missing.c_str());
    EXPECT_EQ(Probe(window).m_loadState, 2);
    Run(100);
    const PixelCapture pixels = Capture(window);
    EXPECT_TRUE(Near(pixels.At(112 + 100, 84 + 100), kRed));
    EXPECT_TRUE(Near(pixels.At(112 + 700, 84 + 500), kYellow));
    EXPECT_GE(RedSpanOnRow(pixels, 384 + 4).first, 0);
}

TEST_F(ShowWindow, TheNextPictureAfterAFailureClearsTheText) {
    const std::string dir = ScratchDir("show_after_failure");
    const std::string copy = dir + "\\blue copy.pix";
    ASSERT_TRUE(::CopyFileA(TestPicture("blue.pix").c_str(), copy.c_str(), FALSE));
    ShowList(TestPicture("blue.pix") + "|" + TestPicture("missing.pix") + "|" + copy + "|", TestPicture("blue.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Probe(window).NextPicture());
    ASSERT_GE(RedSpanOnRow(Capture(window), 384).first, 0);
    EXPECT_TRUE(Probe(window).NextPicture());
    EXPECT_EQ(Probe(window).m_loadState, 0);
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindow, CurrentFileFollowsEachTimedChange) {
    WriteSaverDword("Change", 1);
    WriteSaverDword("ChangeTime", 1);
    ShowList(TestPicture("quad.pix") + "|" + TestPicture("blue.pix") + "|", "");
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    // An empty position steps twice at the start: the second picture comes first.
    EXPECT_EQ(RegistryCurrentFile(), TestPicture("blue.pix"));
    EXPECT_EQ(Probe(window).m_changeInterval, 1000);
    EXPECT_NE(Probe(window).m_changeTimer, 0u);
    ExpectOnlyPicture(window, kBlue);

    for (const char* next : {"quad.pix", "blue.pix"}) {
        // Changes are due every second, so 4 seconds bound the wait without tying the test to
        // exact timing. The unsigned difference stays right even if the tick count wraps.
        const DWORD start = ::GetTickCount();
        while (RegistryCurrentFile() != TestPicture(next) && ::GetTickCount() - start < 4000) Run(50);
        EXPECT_EQ(RegistryCurrentFile(), TestPicture(next));
        // The position exists in memory and in the registry, and both have to name the new
        // picture.
        EXPECT_EQ(app.Settings().CurrentFile, TestPicture(next).c_str());
    }
    // The position can be seen in the registry before the window has finished drawing, so painting
    // gets some time first.
    Run(100);
    ExpectOnlyPicture(window, kBlue);
}

// "At each run" steps once at the start and starts no change timer; the preview steps at
// the start too but never changes by time, whatever Change says.
TEST_F(ShowWindow, PicturesThatDoNotChangeByTime) {
    const struct {
        const char* what;
        int change;
        bool preview;
    } cases[] = {{"at each run", 2, false}, {"preview", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSaverDword("Change", static_cast<DWORD>(c.change));
        WriteSaverDword("ChangeTime", 1);
        ShowList(TestPicture("quad.pix") + "|" + TestPicture("blue.pix") + "|", TestPicture("quad.pix"));
        CShowWnd* window = c.preview ? CreatePreview() : CreateScreenSized();
        ASSERT_NE(window, nullptr);
        if (!c.preview) {
            // Only the full-screen case looks at the timer fields; for the preview the test asks
            // just for the position and the pixels.
            EXPECT_EQ(Probe(window).m_changeTimer, 0u);
            EXPECT_EQ(Probe(window).m_changeInterval, 0);
        }
        EXPECT_EQ(RegistryCurrentFile(), TestPicture("blue.pix"));
        Run(2200);
        EXPECT_EQ(RegistryCurrentFile(), TestPicture("blue.pix"));
        EXPECT_EQ(app.Settings().CurrentFile, TestPicture("blue.pix").c_str());
        ExpectOnlyPicture(window, kBlue);
        CloseWindows();
    }
}

// The first picture of a run in list mode, chosen from the list and the position as the
// registry holds them: the search for the position is a plain text search of the list.
TEST_F(ShowWindow, FirstPictureOfTheListFromTheRegistry) {
    const std::string quad = TestPicture("quad.pix"), blue = TestPicture("blue.pix");
    const std::string list = quad + "|" + blue + "|";
    // Cuts off the four characters of \".pix\", which leaves text that occurs in the list but
    // names no whole entry.
    const std::string bluePart = blue.substr(0, blue.size() - 4);
    // With Change never, a position found anywhere in the list text stays as it is, and one not
    // found gives way to the first entry. With a change at each run, the step goes to the entry
    // after the first match. In the list of blue + \"2\" and blue, the search for blue already
    // matches inside the first entry, so the step lands on the second, which is blue again.
    // Dropping the first three characters of quad still matches inside its entry, and blue
    // follows.
    const struct {
        const char* what;
        int change;
        std::string files;
        std::string current;
        std::string expected;
    } cases[] = {
        {"never, in the list", CHANGE_NEVER, list, blue, blue},
        {"never, not in the list", CHANGE_NEVER, list, "C:\\gone.pix", quad},
        {"never, part of an entry counts as in the list", CHANGE_NEVER, list, bluePart, bluePart},
        {"at each run, the last entry wraps", CHANGE_AT_EACH_RUN, list, blue, quad},
        {"at each run, no position gives the second entry", CHANGE_AT_EACH_RUN, list, "", blue},
        {"at each run, not in the list gives the first entry", CHANGE_AT_EACH_RUN, list, "C:\\gone.pix", quad},
        {"at each run, a last entry without separator stays", CHANGE_AT_EACH_RUN, quad + "|" + blue, blue, blue},
        {"at each run, a longer path holding the position is found first", CHANGE_AT_EACH_RUN,
         blue + "2|" + blue + "|", blue, blue},
        {"at each run, a part of an entry moves on after that entry", CHANGE_AT_EACH_RUN, list, quad.substr(3), blue},
        {"at each run, an empty list", CHANGE_AT_EACH_RUN, "", blue, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSaverDword("Change", static_cast<DWORD>(c.change));
        ShowList(c.files, c.current);
        // The preview is enough here, since it takes the same first step as the full screen.
        CShowWnd* window = CreatePreview();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(app.Settings().CurrentFile, c.expected.c_str());
        EXPECT_EQ(RegistryCurrentFile(), c.expected);
        // Each case has to be a run of its own: the first picture is chosen only while a window
        // starts.
        CloseWindows();
    }
}

TEST_F(ShowWindow, NeverChangeKeepsThePictureOfTheList) {
    ShowList(TestPicture("quad.pix") + "|" + TestPicture("blue.pix") + "|", TestPicture("blue.pix"));
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(app.Settings().CurrentFile, TestPicture("blue.pix").c_str());
}

TEST_F(ShowWindow, NextTimerChangesAtOnceAndASinglePictureStays) {
    ShowList(TestPicture("quad.pix") + "|" + TestPicture("blue.pix") + "|", TestPicture("quad.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    window->PostMessage(WM_TIMER, TIMER_NEXT);
    Run(200);
    EXPECT_EQ(RegistryCurrentFile(), TestPicture("blue.pix"));
    ExpectOnlyPicture(window, kBlue);

    WriteSaverString("Files", TestPicture("blue.pix") + "|");
    app.Settings().Files = (TestPicture("blue.pix") + "|").c_str();
    EXPECT_FALSE(Probe(window).NextPicture());
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindow, TickerBandIsKeptOutOfThePictureArea) {
    WriteSaverDword("ShowTicker", 1);
    WriteSaverDword("Height", 20);  // a positive font height is the cell height: a 20-pixel band
    WriteSaverDword("MaxWidth", 1024);
    // The band leaves 768 - 20 = 748 rows. A maximum of 760 lies above that, so the expected
    // height of 748 can come only from the band and not from this setting.
    WriteSaverDword("MaxHeight", 760);
    WriteSaverDword("Stretch", 1);
    ShowList(TestPicture("quad.pix") + "|", TestPicture("quad.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Probe(window).m_ticker.m_rcTickerBand.bottom - Probe(window).m_ticker.m_rcTickerBand.top, 20);
    EXPECT_EQ(Probe(window).m_ticker.m_rcTickerBand.bottom, 768);
    EXPECT_EQ(Probe(window).m_rcClient.bottom, 748);
    EXPECT_EQ(Probe(window).m_rcDesktop.bottom, 748);
    EXPECT_EQ(Probe(window).m_drawHeight, 748);
    // 748 * 800 / 600 = 997, rounded down. Half of it is 498, which puts the left edge at 512 -
    // 498 = 14.
    EXPECT_EQ(Probe(window).m_drawWidth, 997);
    EXPECT_EQ(Probe(window).m_x, 512 - 498);
    EXPECT_EQ(Probe(window).m_y, 0);
    const PixelCapture pixels = Capture(window);
    // Column 914 lies in the yellow quarter. Row 700 is in the picture and row 750 in the band,
    // which covers rows 748 to 767.
    EXPECT_TRUE(Near(pixels.At(Probe(window).m_x + 900, 700), kYellow));
    EXPECT_FALSE(Near(pixels.At(Probe(window).m_x + 900, 750), kYellow));
}

TEST_F(ShowWindow, AnimatedChangesEndWithTheWholePicture) {
    WriteSaverDword("EnableTransitionEffect", 1);
    WriteSaverDword("AutoTransitionEffect", 0);
    WriteSaverDword("CurrentTransitionEffect", 3);
    ShowList(TestPicture("blue.pix") + "|" + TestPicture("quad.pix") + "|", TestPicture("blue.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Probe(window).m_effect, 3);
    ExpectOnlyPicture(window, kBlue);

    EXPECT_TRUE(Probe(window).NextPicture());
    EXPECT_EQ(Probe(window).m_effect, 3);
    ExpectQuadPicture(window);
}

TEST_F(ShowWindow, AutomaticEffectsCycleOneToSeven) {
    WriteSaverDword("EnableTransitionEffect", 1);
    WriteSaverDword("AutoTransitionEffect", 1);
    ShowList(TestPicture("blue.pix") + "|" + TestPicture("quad.pix") + "|", TestPicture("blue.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_GE(Probe(window).m_effect, 1);
    EXPECT_LE(Probe(window).m_effect, 7);
    Probe(window).m_effect = 6;
    for (int expected : {7, 1, 2}) {
        Probe(window).NextPicture();
        EXPECT_EQ(Probe(window).m_effect, expected);
    }
}

TEST_F(ShowWindow, DisabledEffectsStayOff) {
    WriteSaverDword("EnableTransitionEffect", 0);
    WriteSaverDword("AutoTransitionEffect", 1);
    ShowList(TestPicture("blue.pix") + "|" + TestPicture("quad.pix") + "|", TestPicture("blue.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    Probe(window).NextPicture();
    EXPECT_EQ(Probe(window).m_effect, 0);
}

// Every GDI object the window made is gone once it is destroyed, whether it closed itself
// (full screen) or went with its parent (preview).
TEST_F(ShowWindow, DestructionReleasesTheDrawingObjects) {
    for (bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "preview" : "screen-sized");
        WriteSaverDword("ShowTicker", 1);
        ShowList(TestPicture("quad.pix") + "|" + TestPicture("blue.pix") + "|", TestPicture("quad.pix"));
        CShowWnd* window = preview ? CreatePreview() : CreateScreenSized();
        ASSERT_NE(window, nullptr);
        Probe(window).NextPicture();
        const HGDIOBJ objects[] = {Probe(window).m_backBuffer.Dc(), Probe(window).m_backBuffer.Bitmap(),
                                   Probe(window).m_backBrush.GetSafeHandle(), Probe(window).m_ticker.Font()};
        for (HGDIOBJ object : objects) ASSERT_NE(::GetObjectType(object), 0u);
        CloseWindows();
        for (HGDIOBJ object : objects) EXPECT_EQ(::GetObjectType(object), 0u);
    }
}

// A change tick is lost while a transition runs or the password dialog is up; the next
// one changes the picture.
TEST_F(ShowWindow, ChangeTicksAreIgnoredInATransitionOrUnderThePasswordDialog) {
    WriteSaverDword("Change", 1);
    // blue.pix is the last entry, so the step at the start wraps to quad.pix, and the one tick
    // that counts leads back to blue.pix.
    ShowList(TestPicture("quad.pix") + "|" + TestPicture("blue.pix") + "|", TestPicture("blue.pix"));
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(RegistryCurrentFile(), TestPicture("quad.pix"));
    const struct {
        const char* what;
        BOOL inTransition, checkingPassword;
        const char* expected;
    } cases[] = {{"transition", TRUE, FALSE, "quad.pix"},
                 {"password dialog", FALSE, TRUE, "quad.pix"},
                 {"neither", FALSE, FALSE, "blue.pix"}};
    for (const auto& c : cases) {
        // Both conditions are set by hand around a tick that SendMessage handles before it
        // returns, so no real transition or dialog is needed.
        Probe(window).m_transitions.m_bInTransition = c.inTransition;
        g_bCheckingPassword = c.checkingPassword;
        window->SendMessage(WM_TIMER, TIMER_CHANGE);
        // Cleared before anything is checked, and the password flag above all: it is a global and
        // would reach the tests that follow.
        Probe(window).m_transitions.m_bInTransition = FALSE;
        g_bCheckingPassword = FALSE;
        // The first two ticks leave quad.pix in place. The third moves a single step to blue.pix,
        // so the ignored ticks were dropped and not saved up.
        EXPECT_EQ(RegistryCurrentFile(), TestPicture(c.expected)) << c.what;
    }
}

class ShowWindowMoving : public ShowWindow {
protected:
    CShowWnd* ShowBlue(int movement, int speed) {
        WriteSaverDword("Movement", movement);
        // Movement 0 takes its speed from FloatSpeed and the random movement from RandomSpeed, so
        // only the value for the chosen kind is written.
        WriteSaverDword(movement == 0 ? "FloatSpeed" : "RandomSpeed", speed);
        ShowList(TestPicture("blue.pix") + "|", TestPicture("blue.pix"));
        return CreateScreenSized();
    }
};

TEST_F(ShowWindowMoving, FloatGoesDownRightOnePixelPerStepWithoutTrail) {
    CShowWnd* window = ShowBlue(0, 0);  // a step every 3 s: the test makes the steps
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Probe(window).m_x, 312);
    ASSERT_EQ(Probe(window).m_y, 234);
    for (int step = 1; step <= 5; ++step) {
        EXPECT_TRUE(Probe(window).MoveStep());
        EXPECT_EQ(Probe(window).m_x, 312 + step);
        EXPECT_EQ(Probe(window).m_y, 234 + step);
    }
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindowMoving, FloatBouncesOffTheClientEdges) {
    CShowWnd* window = ShowBlue(0, 0);
    ASSERT_NE(window, nullptr);
    const int right = Probe(window).m_rcClient.right - 400, bottom = Probe(window).m_rcClient.bottom - 300;
    Probe(window).m_prevX = Probe(window).m_x;
    Probe(window).m_prevY = Probe(window).m_y;
    Probe(window).m_x = right - 2;
    Probe(window).m_y = bottom - 2;
    Probe(window).RedrawMoved();
    const std::pair<int, int> expected[] = {{right - 1, bottom - 1}, {right, bottom}, {right - 1, bottom - 1},
                                            {right - 2, bottom - 2}};
    for (const auto& corner : expected) {
        Probe(window).MoveStep();
        EXPECT_EQ(Probe(window).m_x, corner.first);
        EXPECT_EQ(Probe(window).m_y, corner.second);
    }
    EXPECT_EQ(Probe(window).m_dx, -1);
    EXPECT_EQ(Probe(window).m_dy, -1);
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindowMoving, RandomPositionsStayInsideTheClient) {
    CShowWnd* window = ShowBlue(1, 100);
    ASSERT_NE(window, nullptr);
    std::set<std::pair<int, int>> corners;
    // Forty samples of 25 ms watch the movement for about a second.
    for (int sample = 0; sample < 40; ++sample) {
        Run(25);
        corners.insert({Probe(window).m_x, Probe(window).m_y});
        EXPECT_GE(Probe(window).m_x, Probe(window).m_rcClient.left);
        EXPECT_GE(Probe(window).m_y, Probe(window).m_rcClient.top);
        EXPECT_LE(Probe(window).m_x + Probe(window).m_drawWidth, Probe(window).m_rcClient.right);
        EXPECT_LE(Probe(window).m_y + Probe(window).m_drawHeight, Probe(window).m_rcClient.bottom);
    }
    // Several samples may see the same place, so the set of different corners is only asked to
    // hold five. It shows that the picture really moves, which the limits above would not.
    EXPECT_GE(corners.size(), 5u);
    ExpectOnlyPicture(window, kBlue);
}

TEST_F(ShowWindow, MoveStepWithoutAPictureDoesNothing) {
    ShowList("", "");
    CShowWnd* window = CreatePreview();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Probe(window).MoveStep());
}

TEST_F(ShowWindow, CreationFailsWithoutAValidParent) {
    CShowWnd* window = new CShowWnd();
    const RECT rect = {0, 0, 152, 112};
    // The number stands for no window, so creating a child of it has to fail and leave the handle
    // null.
    EXPECT_FALSE(window->CreateShowWindow(0, WS_CHILD | WS_VISIBLE, rect, reinterpret_cast<HWND>(0x7FFF0)));
    EXPECT_EQ(window->m_hWnd, nullptr);
    // After a failed creation the object still belongs to the caller. The fixture never learned of
    // this one, so it is deleted here.
    delete window;
}

}  // namespace

// "Random, each picture once" across runs of the saver: with Change at each run, every start
// shows the next picture of the shuffled round, which the registry carries from run to run.
class ShuffledRuns : public ShowWindowTest {
protected:
    // One run: a full-screen window is made and closed; the picture it moved to.
    std::string OneRun() {
        // A non-fatal check, because googletest's fatal ones cannot be used in a function that
        // returns a value.
        EXPECT_NE(CreateScreenSized(), nullptr);
        // Creation has already pumped messages long enough for the step at the start, so the
        // registry holds this run's picture.
        const std::string shown = RegistryCurrentFile();
        CloseWindows();
        return shown;
    }

    // Folder mode on a fresh scratch folder (or list mode over its paths) with `names`.
    std::string Prepare(const char* scratch, const std::vector<std::string>& names, bool folder) {
        const std::string dir = ScratchDir(scratch);
        std::string files;
        for (const std::string& name : names) {
            // No content is given for these files, since the tests follow the position in the
            // registry and not what is drawn.
            WriteFile(dir + "\\" + name);
            files += dir + "\\" + name + "|";
        }
        WriteSaverDword("Change", CHANGE_AT_EACH_RUN);
        // The two sources have separate order settings. Both are set to random once below, and
        // this value decides which one applies.
        WriteSaverDword("FileMode", folder ? SOURCE_DIRECTORY : SOURCE_FILE_LIST);
        WriteSaverDword("DirChangeMode", ORDER_RANDOM_ONCE);
        WriteSaverDword("ListChangeMode", LIST_RANDOM_ONCE);
        WriteSaverString("Directory", dir);
        WriteSaverString("Files", files);
        // A picture from elsewhere, so that the first run moves once, as every later one does.
        WriteSaverString("Current File", "C:\\elsewhere\\start.pix");
        // Overwrites the seed that an earlier round may have left, so each preparation begins
        // alike.
        WriteSaverDword("Round Seed", 0);
        return dir;
    }
};

TEST_F(ShuffledRuns, EveryPictureOnceARoundInBothModesAndTheNextRoundGoesOn) {
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "list");
        const std::string dir = Prepare(folder ? "runs_folder" : "runs_list", {"a.pix", "b.pix", "c.pix", "d.pix"}, folder);
        std::set<std::string> round;
        std::string last;
        for (int run = 0; run < 4; ++run) {
            last = OneRun();
            // insert reports false for a path already in the set, which is a repeat within the
            // round.
            EXPECT_TRUE(round.insert(last).second) << "shown twice in one round: " << last;
        }
        EXPECT_EQ(round.size(), 4u);
        DWORD seed = 0;
        // Read after the fourth run, when the round is used up but the next has not begun; only
        // the fifth run may replace the seed.
        ASSERT_TRUE(ReadSaverDword("Round Seed", &seed));
        const std::string opening = OneRun();
        EXPECT_NE(opening, last) << "a new round does not open with the picture shown last";
        DWORD nextSeed = 0;
        ASSERT_TRUE(ReadSaverDword("Round Seed", &nextSeed));
        EXPECT_NE(nextSeed, seed);
    }
}

TEST_F(ShuffledRuns, PicturesAddedAndRemovedBetweenRunsKeepTheRound) {
    const std::string dir = Prepare("runs_changed", {"a.pix", "b.pix", "c.pix", "d.pix", "e.pix", "f.pix"}, true);
    // The elements of a braced list are evaluated from left to right, so the two runs are stored
    // in the order they happened.
    std::vector<std::string> shown = {OneRun(), OneRun()};
    // One picture not yet shown leaves the folder and a new one comes.
    std::string gone;
    for (const char* name : {"a.pix", "b.pix", "c.pix", "d.pix", "e.pix", "f.pix"}) {
        const std::string path = dir + "\\" + name;
        // Ends with the last name that is not among the two shown: after a.pix and c.pix that is
        // f.pix.
        if (std::find(shown.begin(), shown.end(), path) == shown.end()) gone = path;
    }
    ASSERT_TRUE(::DeleteFileA(gone.c_str()));
    WriteFile(dir + "\\new.pix");
    // The folder again holds six files, and two of them have been shown. Four runs are enough to
    // finish the round, and the fifth may already belong to the next one.
    for (int run = 0; run < 5; ++run) shown.push_back(OneRun());
    // Until the round ends, no picture comes twice and the removed one never; every picture
    // that was there all along is shown in it.
    std::set<std::string> seen;
    // Counts the runs before the first repeat. The insert that fails adds nothing, so seen holds
    // just the pictures of that stretch.
    size_t inRound = 0;
    while (inRound < shown.size() && seen.insert(shown[inRound]).second) ++inRound;
    // Looks at all seven runs, not only at the first round, for the deleted file.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), gone), 0);
    for (const char* name : {"a.pix", "b.pix", "c.pix", "d.pix", "e.pix", "f.pix"}) {
        const std::string path = dir + "\\" + name;
        if (path != gone) {
            EXPECT_EQ(seen.count(path), 1u) << path;
        }
    }
    EXPECT_GE(inRound, 5u) << "the five pictures kept all along are shown before any repeats";
}

// The very first run, from no position: the round's opening picture is the one shown, so the
// round goes on to the others and shows that one only once.
TEST_F(ShuffledRuns, TheFirstRunFromNoPositionShowsTheRoundsOpeningPicture) {
    const std::vector<std::string> names = {"a.pix", "b.pix", "c.pix", "d.pix"};
    for (const bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "folder" : "list");
        const std::string dir = Prepare(folder ? "first_folder" : "first_list", names, folder);
        // Has to follow Prepare, which writes a position of its own.
        WriteSaverString("Current File", "");
        std::vector<std::string> shown;
        for (size_t run = 0; run < names.size(); ++run) shown.push_back(OneRun());
        DWORD seed = 0;
        // Four pictures take four runs, so the seed read here is still the one the first run drew
        // for this round.
        ASSERT_TRUE(ReadSaverDword("Round Seed", &seed));
        std::vector<CString> round;
        // The shuffle works on bare file names in folder mode and on full paths in list mode. The
        // order is computed from these texts, so the other form could give another opening
        // picture.
        for (const std::string& name : names) round.push_back((folder ? name : dir + "\\" + name).c_str());
        const int opening = NextInRound(round, CString(), seed);
        // A negative index means that no picture was found and must not reach the cast to size_t
        // below.
        ASSERT_GE(opening, 0);
        EXPECT_EQ(shown.front(), dir + "\\" + names[static_cast<size_t>(opening)]);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), names.size())
            << "every picture once in the round";
    }
}
