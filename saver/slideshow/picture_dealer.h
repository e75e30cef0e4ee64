#pragma once
#include <windows.h>

#include <functional>
#include <vector>

#include "framework/cstring.h"
#include "saver/settings/saver_settings.h"

// Hands the pictures of a run to its slideshow windows in turn, one per monitor: every
// window moves the shared `Current File` on through the same source and order, and takes
// the picture it lands on, unless another window shows that one already.
class PictureDealer {
public:
    // A window taking part, known by its address.
    using Seat = const void*;
    // Moves the record's `Current File` on by one (the picture source's own rule); FALSE
    // when the source gave nothing.
    using Advance = std::function<BOOL()>;

    // Moves `Current File` on for the window at `seat`, past pictures that other windows
    // show while the source offers others, and records it as that window's picture.
    // Returns the result of the last move. With one window this is exactly one move.
    BOOL DealNext(Seat seat, SaverSettings& settings, const Advance& advance);
    // Records the picture the window at `seat` shows.
    void Show(Seat seat, const CString& path);
    // The window at `seat` is gone.
    void Leave(Seat seat);

private:
    BOOL ShownElsewhere(Seat seat, const CString& path) const;
    // One move in the folder's sorted order, whatever order is chosen: random orders draw
    // from the clock and give the same picture again within the same second.
    static BOOL AdvanceSorted(SaverSettings& settings, const Advance& advance);

    struct Shown {
        Seat seat;
        CString path;
    };
    std::vector<Shown> m_shown;
};

// The dealer of the running program.
PictureDealer& ThePictureDealer();
