#pragma once
#include <windows.h>

#include <functional>

#include "saver/transitions/drawn_pieces.h"
#include "saver/transitions/transition_canvas.h"

// Carries out an effect's steps on a window's device context: copies from the memory device
// context that holds the picture at (0, 0), fills with the background brush, and pauses and
// reads the abort flag through the window. A copy or fill that holds the one before it (an
// effect that grows from the centre) draws only the frame around what is already there;
// drawing spread apart is handed to the screen a piece at a time.
class DcTransitionCanvas : public TransitionCanvas {
public:
    struct Picture {
        HDC source;  // the off-screen picture; may be NULL for an erase
        int x;       // where the picture stands in the window
        int y;
        int width;
        int height;
    };

    DcTransitionCanvas(HDC target, const Picture& picture, HBRUSH background, std::function<void()> pause,
                       const BOOL& abort);

    void Copy(int x, int y, int width, int height) override;
    void Fill(int left, int top, int right, int bottom) override;
    void Pause() override;
    bool Aborted() const override;

private:
    // Draws `piece` with `draw`, handing what is pending to the screen first when the two lie
    // apart.
    template <typename Draw>
    void DrawPiece(const RECT& piece, Draw draw);

    HDC m_target;
    Picture m_picture;
    HBRUSH m_background;
    std::function<void()> m_pause;
    const BOOL& m_abort;
    PendingDrawing m_pending;
    // The last copy and fill in window coordinates; empty before the first.
    RECT m_lastCopy = {};
    RECT m_lastFill = {};
};
