// changebench: where the time of the full-screen run goes on this screen, inside one
// process, each step timed until the X server has drawn it (a pixel read back waits for
// that):
//   changebench PICTURE.pix RUNS
// A picture change without effect (decode, stretch into the back buffer at the saver's
// default maximum size, reveal at the centre), one move of a floating picture (one copy
// and two strips) and one ticker step (the default font at the screen's DPI, two copies of
// a line). Prints the median and the fastest of RUNS in milliseconds.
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
#include "saver/core/picture_geometry.h"
#include "saver/imagelib/image.h"
#include "saver/settings/dpi_units.h"
#include "saver/settings/saver_settings.h"

namespace {

struct Times {
    std::vector<double> decode, stretch, reveal, move, ticker;
};

void Print(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-40s median %8.2f ms, fastest %8.2f ms\n", what, times[times.size() / 2], times.front());
}

double Timed(const std::function<void()>& work) {
    const double start = NowMilliseconds();
    work();
    return NowMilliseconds() - start;
}

// Waits until the X server has drawn what was sent before.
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
    const int step = ScaleToDpi(1, dpi);
    const PictureSize maximum = {width * 8 / 10, height * 8 / 10};

    Times times;
    for (int run = 0; run < runs; ++run) {
        std::unique_ptr<CImage> image;
        times.decode.push_back(Timed([&] { image = std::make_unique<CImage>(argv[1], FORMAT_JPG); }));
        if (image->GetWidth() <= 0) {
            std::fprintf(stderr, "changebench: %s does not load\n", argv[1]);
            return 1;
        }
        const PictureSize drawn = DrawnSize({image->GetWidth(), image->GetHeight()}, maximum, FALSE);
        CPalette* palette = image->GetPalette();
        const HPALETTE hPalette = palette ? static_cast<HPALETTE>(palette->GetSafeHandle()) : nullptr;
        HBITMAP back = nullptr;
        HGDIOBJ oldBitmap = nullptr;
        times.stretch.push_back(Timed([&] {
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
        const PicturePoint corner = CentredPosition(RECT{0, 0, width, height}, drawn);
        times.reveal.push_back(Timed([&] {
            if (hPalette) {
                ::SelectPalette(screen, hPalette, FALSE);
                ::RealizePalette(screen);
            }
            ::BitBlt(screen, corner.x, corner.y, drawn.width, drawn.height, memory, 0, 0, SRCCOPY);
            Sync(screen);
        }));
        for (int move = 0; move < 10; ++move) {
            const PicturePoint from = {corner.x + move * step, corner.y + move * step};
            const PicturePoint to = {from.x + step, from.y + step};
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
                const int x = -tick * step;
                ::TextOutA(screen, x, height - metrics.tmHeight, line.c_str(), static_cast<int>(line.size()));
                ::TextOutA(screen, x + width, height - metrics.tmHeight, line.c_str(), static_cast<int>(line.size()));
                ::SelectObject(screen, oldFont);
                Sync(screen);
            }));
        }
        ::SelectObject(memory, oldBitmap);
        ::DeleteObject(back);
        const RECT whole = {0, 0, width, height};
        ::FillRect(screen, &whole, black);
    }
    std::printf("screen %dx%d at %d DPI, picture %s\n", width, height, dpi, argv[1]);
    Print("decode", times.decode);
    Print("stretch into the back buffer", times.stretch);
    Print("reveal (no effect)", times.reveal);
    std::vector<double> change;
    for (size_t i = 0; i < times.decode.size(); ++i)
        change.push_back(times.decode[i] + times.stretch[i] + times.reveal[i]);
    Print("picture change: the three together", change);
    Print("one move (Float)", times.move);
    Print("one ticker step", times.ticker);
    ::DeleteObject(font);
    ::DeleteDC(memory);
    ::ReleaseDC(window, screen);
    ::DestroyWindow(window);
    return 0;
}
