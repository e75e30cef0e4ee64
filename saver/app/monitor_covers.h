#pragma once
#include <windows.h>

#include <vector>

// The monitors beside the primary, in virtual-screen coordinates (left of or above the
// primary they are negative), in the order the system lists them.
std::vector<RECT> MonitorsBesidePrimary();

// Keeps every monitor beside the primary covered while the full-screen run lasts: with its
// own slideshow, or in the background colour only. The windows are owned by the primary's
// window and destroyed with it.
class MonitorCovers {
public:
    MonitorCovers() = default;
    ~MonitorCovers() { CloseAll(); }
    MonitorCovers(const MonitorCovers&) = delete;
    MonitorCovers& operator=(const MonitorCovers&) = delete;

    // Covers the monitors there are now; `pictures` chooses slideshows over blank windows.
    void Cover(HWND primary, BOOL pictures, COLORREF background);
    // After a change of the display: closes the windows of monitors that are gone, moved or
    // resized, and covers every monitor left without one.
    void Follow();
    void CloseAll();

private:
    struct Covered {
        RECT monitor;
        HWND window;
    };
    // A shown window over `monitor`, the `position`-th of `count` monitors; NULL on failure.
    HWND Open(const RECT& monitor, int position, int count) const;

    HWND m_hPrimary = nullptr;
    BOOL m_bPictures = TRUE;
    COLORREF m_background = 0;
    std::vector<Covered> m_covers;
};
