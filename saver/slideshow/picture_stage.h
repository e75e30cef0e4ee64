#pragma once
#include <windows.h>

#include <memory>

#include "framework/cstring.h"
#include "framework/gdi.h"
#include "saver/core/picture_geometry.h"
#include "saver/slideshow/back_buffer.h"
#include "saver/transitions/transition_runner.h"

class CImage;

// Where the slideshow window's picture stands: the picture, its size and place in the
// window, the back buffer it is drawn from, and its transitions. It loads and sizes a
// picture, draws it into the back buffer and reveals it, moves it, and erases what the
// picture being replaced leaves. The window owns one and decides what comes when.
class PictureStage {
public:
    PictureStage();
    ~PictureStage();
    PictureStage(const PictureStage&) = delete;
    PictureStage& operator=(const PictureStage&) = delete;

    // The window drawn on and the brush of its background (both borrowed); makes the back
    // buffer's device context. With `trueColour` photographs are read as 24-bit pictures,
    // otherwise as 128 colours of a palette.
    void Open(HWND window, HBRUSH background, BOOL trueColour);
    // The window's client rectangle, less `band` pixels kept free at its bottom for the
    // ticker, is where pictures stand and move; the first erase covers the whole client
    // rectangle. In the `preview` every transition is instant.
    void SetArea(const RECT& client, int band, BOOL preview);
    // How far a floating picture moves a step, in 96ths of a pixel.
    void SetFloatStep(int stepIn96ths) {
        m_floatStepIn96ths = stepIn96ths;
        m_floatCarry = 0;
    }
    // Lets go of the picture and the back buffer; nothing draws after it.
    void Release();

    // The effect code of the next erase and reveal; with `automatic` every drawing moves it on.
    void SetEffect(int effect, BOOL automatic);
    int Effect() const { return m_effect; }

    // Loads the picture at `path`, sizes it to `maximum` (enlarged to it with `stretch`),
    // in the preview scaled by its height against `desktopHeight`, and centres it; FALSE
    // when the file yields no picture.
    BOOL Load(const CString& path, PictureSize maximum, BOOL stretch, int desktopHeight);
    // Lets go of the picture; a picture that was shown leaves its rectangle to be erased.
    void Forget();
    // Marks the loaded picture as shown: it moves, and a change erases it.
    void SetShown(BOOL shown) { m_bPictureShown = shown; }
    BOOL IsShown() const { return m_bPictureShown; }

    // Draws the picture into the back buffer and shows it on `dc`, with the transition
    // effect when `animate` is set. Nothing without a picture.
    void Draw(CDC* dc, BOOL animate);
    // One movement tick for `movement` (a MovementKind); FALSE when no picture is shown.
    BOOL MoveStep(int movement);
    // Shows the back buffer at the picture's place on `dc` with `effect`.
    void Reveal(CDC* dc, int effect);
    // Fills what `band` names (an EraseBand, or the height of the ticker band to spare)
    // with the background, with `effect`.
    void Erase(int effect, int band);

    // An erase or reveal is running; its pauses dispatch messages.
    BOOL InTransition() const { return m_transitions.m_bInTransition; }
    // A new picture change: effects run again after a close request stopped one.
    void ClearAbort() { m_transitions.m_bAbort = FALSE; }
    // Where pictures stand and move.
    const RECT& Area() const { return m_rcClient; }

private:
    // The tests look inside through ShowWndProbe.
    friend class ShowWndProbe;

    void PlacePicture();
    void MovePicture(int movement);
    void RandomPosition();
    // Shows the picture at its new corner and clears what it uncovered.
    void RedrawMoved();

    HWND m_hWnd = nullptr;
    HBRUSH m_hBackBrush = nullptr;
    std::unique_ptr<CImage> m_pImage;
    BOOL m_bPictureShown = FALSE;
    BackBuffer m_backBuffer;
    int m_drawWidth = 0;
    int m_drawHeight = 0;
    int m_prevWidth = 0;
    int m_prevHeight = 0;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    int m_x = 0;
    int m_y = 0;
    int m_prevX = 0;
    int m_prevY = 0;
    int m_effect = 0;
    BOOL m_bAutoEffect = FALSE;
    BOOL m_bPreview = FALSE;
    // The screen has no palette: photographs are read in 24 bits.
    BOOL m_bTrueColour = FALSE;
    int m_floatStepIn96ths = 96;
    int m_floatCarry = 0;  // the part of a pixel the float's steps have not yet moved
    int m_dx = 1;
    int m_dy = 1;
    RECT m_rcClient = {};
    TransitionRunner m_transitions;
};
