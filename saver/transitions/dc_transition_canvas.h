#pragma once
#include <windows.h>

#include <functional>

#include "saver/transitions/transition_canvas.h"

// Carries out an effect's steps on a window's device context: copies from the memory device
// context that holds the picture at (0, 0), fills with the background brush, and pauses and
// reads the abort flag through the window.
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
    HDC m_target;
    Picture m_picture;
    HBRUSH m_background;
    std::function<void()> m_pause;
    const BOOL& m_abort;
};
