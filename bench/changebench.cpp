// changebench: where the saver's time in the full-screen run goes on this screen, inside
// one process, each step timed until Wine has drawn it into the window's surface (a pixel
// read back waits for that; the X server's share of the drawing is not in these times):
//   changebench PICTURE.pix RUNS
// A picture change without effect as the saver makes it on this screen (on a true-colour
// screen the decode to 24 bits, on a palette screen to 128 colours; the stretch into the
// back buffer at the saver's default maximum size; the reveal at the centre), beside the
// same change with the 128-colour quantiser, which the saver used on every screen before;
// the resize a 24-bit picture larger than the maximum size takes (to 4/5 of its size, with
// the photographs' filter); one move of a floating picture (one copy and two strips) and
// one ticker step (the default font at the screen's DPI, two copies of a line). Prints the
// median and the fastest of RUNS in milliseconds; then, once for each effect, the reveal of
// the picture and the erase of its place: the processor time they take (their pauses
// included) and how long they last.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "bench/timing.h"
#include "framework/window_dpi.h"
#include "saver/core/join_halves.h"
#include "saver/core/picture_geometry.h"
#include "saver/imagelib/image.h"
#include "saver/imagelib/picture_resize.h"
#include "saver/settings/dpi_units.h"
#include "saver/settings/saver_settings.h"
#include "saver/slideshow/screen_colours.h"
#include "saver/slideshow/slideshow_timing.h"
#include "saver/transitions/effect_names.h"
#include "saver/transitions/transition_runner.h"

namespace {

struct Times {
    std::vector<double> decode, resize, stretch, reveal, move, ticker;
    std::vector<double> quantised, quantisedStretch, quantisedReveal;
};

// The three steps of a picture change added up, run by run.
std::vector<double> Sums(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& c) {
    std::vector<double> sums;
    for (size_t i = 0; i < a.size(); ++i) sums.push_back(a[i] + b[i] + c[i]);
    return sums;
}

void Print(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-40s median %8.2f ms, fastest %8.2f ms\n", what, times[times.size() / 2], times.front());
}

double Timed(const std::function<void()>& work) {
    const double start = NowMilliseconds();
    work();
    return NowMilliseconds() - start;
}

// Milliseconds of processor time this process has used.
double ProcessorMilliseconds() {
    FILETIME created, ended, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user);
    return static_cast<double>(FileTimeTicks(kernel) + FileTimeTicks(user)) / 1e4;
}

// Waits until what was sent before is drawn.
void Sync(HDC dc) { ::GetPixel(dc, 0, 0); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: changebench PICTURE.pix RUNS\n");
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[2]));
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    const HWND window = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                                          nullptr, nullptr, nullptr, nullptr);
    if (!window) return 1;
    const HDC screen = ::GetDC(window);
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBRUSH black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    const int dpi = WindowDpi(window);
    SaverSettings defaults;
    LOGFONTA tickerFont = FontAtDpi(defaults.TickerFont, dpi);
    std::strcpy(tickerFont.lfFaceName, "DejaVu Sans");
    const HFONT font = ::CreateFontIndirectA(&tickerFont);
    const std::string line = "Sat.2,2027 - 3:30 PM - Kleiber_by_Lukas_Baubkus           ";
    const int tickerStep = ScaleToDpi(1, dpi);
    // In whole pixels: the part of a pixel a step may leave is carried to the next step.
    const int floatStep =
        FloatPaceAtDpi(MoveInterval(MOVEMENT_FLOAT, defaults.FloatSpeed, defaults.RandomSpeed), dpi).stepIn96ths /
        STORED_DPI;
    const PictureSize maximum = {width * 8 / 10, height * 8 / 10};

    const BOOL trueColour = WindowShowsTrueColour(window);
    // Decodes the picture as the saver does (24 bits when `deep`, else 128 colours), then
    // stretches it into a new back buffer and reveals it at the centre, appending the times;
    // the back buffer stays selected into `memory`.
    HBITMAP back = nullptr;
    HGDIOBJ oldBitmap = nullptr;
    PictureSize drawn = {};
    PicturePoint corner = {};
    auto change = [&](BOOL deep, std::vector<double>& decode, std::vector<double>& stretch, std::vector<double>& reveal) {
        if (back) {
            ::SelectObject(memory, oldBitmap);
            ::DeleteObject(back);
        }
        std::unique_ptr<CImage> image;
        decode.push_back(Timed([&] { image = std::make_unique<CImage>(argv[1], FORMAT_JPG, deep); }));
        if (image->GetWidth() <= 0) {
            std::fprintf(stderr, "changebench: %s does not load\n", argv[1]);
            std::exit(1);
        }
        drawn = DrawnSize({image->GetWidth(), image->GetHeight()}, maximum, FALSE);
        CPalette* palette = image->GetPalette();
        const HPALETTE hPalette = palette ? static_cast<HPALETTE>(palette->GetSafeHandle()) : nullptr;
        stretch.push_back(Timed([&] {
            if (hPalette) {
                ::SelectPalette(memory, hPalette, FALSE);
                ::RealizePalette(memory);
            }
            back = ::CreateCompatibleBitmap(screen, drawn.width, drawn.height);
            oldBitmap = ::SelectObject(memory, back);
            CDC dc(memory);
            image->StretchDraw(&dc, 0, 0, drawn.width, drawn.height, 0, 0, -1, -1);
            ::GdiFlush();
        }));
        corner = CentredPosition(RECT{0, 0, width, height}, drawn);
        reveal.push_back(Timed([&] {
            if (hPalette) {
                ::SelectPalette(screen, hPalette, FALSE);
                ::RealizePalette(screen);
            }
            ::BitBlt(screen, corner.x, corner.y, drawn.width, drawn.height, memory, 0, 0, SRCCOPY);
            Sync(screen);
        }));
        if (hPalette) {
            ::SelectPalette(memory, static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), FALSE);
            ::SelectPalette(screen, static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), FALSE);
        }
    };

    Times times;
    for (int run = 0; run < runs; ++run) {
        // A 24-bit picture larger than the maximum size is resized once, at load.
        CImage large(argv[1], FORMAT_JPG, TRUE);
        const PictureSize smaller = {large.GetWidth() * 4 / 5, large.GetHeight() * 4 / 5};
        times.resize.push_back(Timed([&] { ResizeTrueColourPicture(*large.GetImpl(), smaller); }));
        change(FALSE, times.quantised, times.quantisedStretch, times.quantisedReveal);
        change(trueColour, times.decode, times.stretch, times.reveal);
        for (int move = 0; move < 10; ++move) {
            const PicturePoint from = {corner.x + move * floatStep, corner.y + move * floatStep};
            const PicturePoint to = {from.x + floatStep, from.y + floatStep};
            times.move.push_back(Timed([&] {
                ::BitBlt(screen, to.x, to.y, drawn.width, drawn.height, memory, 0, 0, SRCCOPY);
                const UncoveredStrips strips = StripsUncovered(from, to, drawn);
                ::FillRect(screen, &strips.first, black);
                ::FillRect(screen, &strips.second, black);
                Sync(screen);
            }));
        }
        for (int tick = 0; tick < 10; ++tick) {
            times.ticker.push_back(Timed([&] {
                const HGDIOBJ oldFont = ::SelectObject(screen, font);
                TEXTMETRICA metrics = {};
                ::GetTextMetricsA(screen, &metrics);
                ::SetBkColor(screen, RGB(0, 0, 0));
                ::SetTextColor(screen, RGB(255, 255, 255));
                const int x = -tick * tickerStep;
                ::TextOutA(screen, x, height - metrics.tmHeight, line.c_str(), static_cast<int>(line.size()));
                ::TextOutA(screen, x + width, height - metrics.tmHeight, line.c_str(), static_cast<int>(line.size()));
                ::SelectObject(screen, oldFont);
                Sync(screen);
            }));
        }
        const RECT whole = {0, 0, width, height};
        ::FillRect(screen, &whole, black);
    }
    std::vector<std::string> effects;
    for (int code = FIRST_ANIMATED_EFFECT; code <= LAST_ANIMATED_EFFECT; ++code) {
        TransitionRunner runner;
        const double processor = ProcessorMilliseconds();
        const double start = NowMilliseconds();
        runner.Reveal(screen, DcTransitionCanvas::Picture{memory, corner.x, corner.y, drawn.width, drawn.height}, black,
                      code);
        runner.Erase(window, EraseArea{corner.x, corner.y, drawn.width, drawn.height}, black, code);
        Sync(screen);
        char text[160];
        std::snprintf(text, sizeof text, "reveal and erase, %-18s processor %7.0f ms, lasting %7.0f ms\n",
                      EffectName(code), ProcessorMilliseconds() - processor, NowMilliseconds() - start);
        effects.push_back(text);
    }
    if (back) {
        ::SelectObject(memory, oldBitmap);
        ::DeleteObject(back);
    }
    std::printf("screen %dx%d at %d DPI (%s), picture %s\n", width, height, dpi,
                trueColour ? "true colour" : "palette", argv[1]);
    Print(trueColour ? "decode to 24 bits" : "decode to 128 colours", times.decode);
    Print("stretch into the back buffer", times.stretch);
    Print("reveal (no effect)", times.reveal);
    Print("picture change: the three together", Sums(times.decode, times.stretch, times.reveal));
    Print("decode with the 128-colour quantiser", times.quantised);
    Print("picture change with the quantiser", Sums(times.quantised, times.quantisedStretch, times.quantisedReveal));
    Print("resize a 24-bit picture to 4/5", times.resize);
    Print("one move (Float)", times.move);
    Print("one ticker step", times.ticker);
    for (const std::string& effect : effects) std::fputs(effect.c_str(), stdout);
    ::DeleteObject(font);
    ::DeleteDC(memory);
    ::ReleaseDC(window, screen);
    ::DestroyWindow(window);
    return 0;
}
