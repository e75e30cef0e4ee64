#pragma once

// What an effect draws on. Copies come from the off-screen picture and land at the same
// place of the picture on screen; fills paint the background in window coordinates.
// Effects leave the loop they are in once Aborted() turns true, which only a pause can do.
class TransitionCanvas {
public:
    virtual ~TransitionCanvas() = default;

    // The rectangle of `width` × `height` at (x, y) in picture coordinates; only the part
    // inside the picture is drawn.
    virtual void Copy(int x, int y, int width, int height) = 0;
    // Left and top included, right and bottom excluded.
    virtual void Fill(int left, int top, int right, int bottom) = 0;
    virtual void Pause() = 0;
    virtual bool Aborted() const = 0;
};
