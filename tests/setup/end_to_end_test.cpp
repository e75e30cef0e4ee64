/*
 * Presses through Setup, compares the installed files with the distribution, then starts the saver
 * and judges it by captures of the screen. To tell which picture is shown, the screen and each
 * picture file are reduced to colours at the same 144 relative points, and the mean difference
 * between them is compared. The order matters: Setup must have ended before the saver's settings
 * are written, and these must be in place before the saver starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/product_identity.h"
#include "saver/imagelib/image.h"
#include "tests/setup/installed_state.h"
#include "tests/setup/setup_run.h"
#include "tests/support/process.h"
#include "tests/support/registry_fixture.h"
#include "tests/support/screen.h"
#include "tests/support/wine_paths.h"
#include "tools/uidriver/ui_windows.h"

// The distribution as built, installed by its own Setup, then the installed saver run
// full screen as Windows runs it.

namespace {

// The captures and size limits below count on a desktop of just this size.
const int kScreenWidth = 1024, kScreenHeight = 768;
// Rows at the bottom of the screen that hold the ticker band.
const int kTickerRows = 40;
const COLORREF kBackground = RGB(0, 0, 0);

struct Rgb {
    int r, g, b;
};

// Colours of a picture at a 12x12 grid of points spread over its middle part, read at
// fractions of its width and height so any drawn size can be compared with it.
std::vector<Rgb> Samples(int width, int height, Rgb (*at)(int x, int y, const void* source), const void* source) {
    std::vector<Rgb> samples;
    // Points lie at 20, 25 and so on up to 75 percent of each side; for a width of 1024, x runs
    // from 204 to 768. The fixed order makes equal indices mean the same place in two lists.
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 12; ++i)
            samples.push_back(at(width * (20 + 5 * i) / 100, height * (20 + 5 * j) / 100, source));
    return samples;
}

// Mean over the points of the red, green and blue differences added up: if each channel is off by
// 10 everywhere, the result is 30.
int Distance(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    long total = 0;
    for (size_t i = 0; i < a.size(); ++i)
        total += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
    return static_cast<int>(total / static_cast<long>(a.size()));
}

std::vector<Rgb> PictureSamples(const std::string& path) {
    CImage image(path.c_str(), FORMAT_JPG);
    if (!image.IsValid()) return {};
    return Samples(image.GetWidth(), image.GetHeight(),
                   [](int x, int y, const void* source) {
                       // Picture rows count from the bottom, as in a DIB.
                       const auto* picture = static_cast<const CImage*>(source);
                       BYTE r = 0, g = 0, b = 0;
                       picture->GetPixelRGB(x, picture->GetHeight() - 1 - y, &r, &g, &b);
                       return Rgb{r, g, b};
                   },
                   &image);
}

// The part of the screen above the ticker band that is not background.
RECT DrawnPictureRect(const PixelCapture& screen) {
    // Starts inside out, so the first drawn pixel sets all four sides. Right and bottom lie one
    // past the last pixel: a single one at (5, 7) gives 5, 7, 6, 8. With nothing drawn the width
    // stays negative and fails the size check in the test.
    RECT drawn = {screen.Width(), screen.Height(), 0, 0};
    for (int y = 0; y < screen.Height() - kTickerRows; ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            if (screen.At(x, y) == kBackground) continue;
            drawn.left = std::min<LONG>(drawn.left, x);
            drawn.top = std::min<LONG>(drawn.top, y);
            drawn.right = std::max<LONG>(drawn.right, x + 1);
            drawn.bottom = std::max<LONG>(drawn.bottom, y + 1);
        }
    return drawn;
}

// Samples takes a plain function pointer, so its lambda cannot capture anything; the capture and
// the rectangle travel through the source pointer in this struct.
struct ScreenPart {
    const PixelCapture* screen;
    RECT rect;
};

std::vector<Rgb> ScreenSamples(const PixelCapture& screen, const RECT& rect) {
    const ScreenPart part{&screen, rect};
    return Samples(rect.right - rect.left, rect.bottom - rect.top,
                   [](int x, int y, const void* source) {
                       const auto* p = static_cast<const ScreenPart*>(source);
                       // Samples counts from the corner of the picture, At from the corner of the
                       // screen.
                       const COLORREF c = p->screen->At(p->rect.left + x, p->rect.top + y);
                       return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)};
                   },
                   &part);
}

int TickerColourPixels(const PixelCapture& band) {
    int count = 0;
    for (int y = 0; y < band.Height(); ++y)
        for (int x = 0; x < band.Width(); ++x) {
            const COLORREF c = band.At(x, y);
            // The default ticker colour is yellow; anti-aliased edges are close to it.
            if (GetRValue(c) > 180 && GetGValue(c) > 180 && GetBValue(c) < 100) ++count;
        }
    return count;
}

void PressSpace() {
    // Press and release go out in one call, so the key is not left held down.
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_SPACE;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
}

class EndToEnd : public ::testing::Test {
protected:
    // Built before the test body and destroyed after it, even when an ASSERT leaves the body
    // early.
    MachineStateGuard m_machine;
};

TEST_F(EndToEnd, TheInstalledSaverShowsTheFirstPictureWithTheTickerAndEndsOnInput) {
    const std::string dist = BinaryPath("dist");
    const std::vector<std::string> pictures = DistributionPictureNames();
    // The calls of front() and the loops below need a list that is not empty.
    ASSERT_EQ(pictures.size(), 18u);

    SetupRun setup(dist);
    ASSERT_TRUE(setup.Press("&Continue"));
    ASSERT_TRUE(setup.Answer("OK"));
    ASSERT_TRUE(setup.Ended());
    for (const std::string& picture : pictures) {
        const std::string installed = ReadWholeFile(PictureFolder() + "\\" + picture);
        // Two empty results would compare equal, so this must come before the comparison.
        ASSERT_FALSE(installed.empty()) << picture;
        EXPECT_EQ(installed, ReadWholeFile(dist + "\\" + picture)) << picture;
    }
    EXPECT_EQ(ReadWholeFile(InstalledSaverPath()), ReadWholeFile(dist + "\\" + kInstalledSaverName));

    // A still, centred picture that stays: its pixels can then be read back.
    WriteSaverDword("Change", 0);
    WriteSaverDword("Movement", 2);
    WriteSaverDword("EnableTransitionEffect", 0);
    // The path is taken from system.ini, not from InstalledSaverPath, so the run also shows that
    // Setup entered the saver there.
    char saver[512] = {};
    ::GetPrivateProfileStringA("boot", "SCRNSAVE.EXE", "", saver, sizeof(saver), "system.ini");
    ASSERT_NE(saver[0], '\0');
    ChildProcess run;
    ASSERT_TRUE(run.Start(saver, "/s"));
    ASSERT_NE(WaitForTopLevelWindow(kFullScreenTitle, run.Id(), false, 15000), nullptr);
    // Gives the saver time to draw the picture and the ticker before the screen is read.
    PumpMessagesFor(2500);

    std::string current;
    ASSERT_TRUE(ReadSaverString("Current File", &current));
    EXPECT_EQ(current, PictureFolder() + "\\" + pictures.front());

    const PixelCapture screen(nullptr, RECT{0, 0, kScreenWidth, kScreenHeight});
    const RECT drawn = DrawnPictureRect(screen);
    // The sampling below needs a rectangle of real size: more than 512 wide and more than 256
    // high.
    ASSERT_GT(drawn.right - drawn.left, kScreenWidth / 2);
    ASSERT_GT(drawn.bottom - drawn.top, kScreenHeight / 3);
    const std::vector<Rgb> shown = ScreenSamples(screen, drawn);
    const int toFirst = Distance(shown, PictureSamples(PictureFolder() + "\\" + pictures.front()));
    // Two checks: close enough to the first picture, and closer to it than to any of the others,
    // so a generally similar picture does not pass.
    EXPECT_LT(toFirst, 60) << "the screen should show " << pictures.front();
    for (size_t i = 1; i < pictures.size(); ++i)
        EXPECT_LT(toFirst, Distance(shown, PictureSamples(PictureFolder() + "\\" + pictures[i]))) << pictures[i];

    // Rows 728 to 767, the ones DrawnPictureRect leaves out.
    const RECT band = {0, kScreenHeight - kTickerRows, kScreenWidth, kScreenHeight};
    const PixelCapture tickerBefore(nullptr, band);
    EXPECT_GT(TickerColourPixels(tickerBefore), 50) << "the ticker line should be drawn";
    PumpMessagesFor(600);
    const PixelCapture tickerAfter(nullptr, band);
    int moved = 0;
    // The comparison yields 0 or 1, so this counts the pixels that changed in the 600 ms between
    // the captures.
    for (int y = 0; y < tickerAfter.Height(); ++y)
        for (int x = 0; x < tickerAfter.Width(); ++x) moved += tickerAfter.At(x, y) != tickerBefore.At(x, y);
    EXPECT_GT(moved, 50) << "the ticker should scroll";

    PressSpace();
    EXPECT_TRUE(run.Wait(10000)) << "a key press should end the screen saver";
}

}  // namespace
