#include "saver/slideshow/picture_dealer.h"

#include <algorithm>

#include "saver/slideshow/current_file_advance.h"

BOOL PictureDealer::DealNext(Seat seat, SaverSettings& settings, const Advance& advance) {
    BOOL moved = advance();
    // With as many pictures as windows, the sorted orders reach a free one within one
    // move per other window; a random order may need a few more.
    const size_t attempts = 2 * m_shown.size();
    // With three windows recorded this allows six further moves; after them a picture shown
    // elsewhere is accepted, as when there are fewer pictures than windows.
    for (size_t attempt = 0; moved && attempt < attempts && ShownElsewhere(seat, settings.CurrentFile); ++attempt) {
        const CString taken = settings.CurrentFile;
        moved = advance();
        if (moved && settings.CurrentFile == taken) moved = AdvanceSorted(settings, advance);
    }
    // After a failed move too, the seat takes whatever path the settings now hold; an empty one
    // blocks no other window.
    Show(seat, settings.CurrentFile);
    return moved;
}

BOOL PictureDealer::AdvanceSorted(SaverSettings& settings, const Advance& advance) {
    if (!ShowsFolder(settings)) return advance();
    const int chosenOrder = settings.DirChangeMode;
    settings.DirChangeMode = ORDER_ALPHABETICAL;
    const BOOL moved = advance();
    settings.DirChangeMode = chosenOrder;
    return moved;
}

void PictureDealer::Show(Seat seat, const CString& path) {
    for (Shown& shown : m_shown) {
        if (shown.seat == seat) {
            shown.path = path;
            return;
        }
    }
    m_shown.push_back({seat, path});
}

void PictureDealer::Leave(Seat seat) {
    m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(), [seat](const Shown& s) { return s.seat == seat; }),
                  m_shown.end());
}

BOOL PictureDealer::ShownElsewhere(Seat seat, const CString& path) const {
    if (path.IsEmpty()) return FALSE;
    for (const Shown& shown : m_shown) {
        if (shown.seat != seat && shown.path == path) return TRUE;
    }
    return FALSE;
}

PictureDealer& ThePictureDealer() {
    static PictureDealer dealer;
    return dealer;
}
