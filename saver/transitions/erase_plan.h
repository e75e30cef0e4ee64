#pragma once
#include <windows.h>

class TransitionCanvas;

// The area an erase fills with the background, in client coordinates.
struct EraseArea {
    int x;
    int y;
    int width;
    int height;
};

// The erase area chosen by `band`: 0 = the picture being replaced, 1 (or a negative value)
// = the whole client area, above 1 = the client area less a strip of `band` pixels at its
// bottom (the ticker band).
EraseArea ChooseEraseArea(int band, const EraseArea& previousPicture, const RECT& client);

// Draws the steps that fill `area` with the background with effect `code`. When the
// canvas is aborted the area is filled whole at the end, so an interrupted erase still
// leaves a clean background.
void PlanErase(int code, const EraseArea& area, TransitionCanvas& canvas);
