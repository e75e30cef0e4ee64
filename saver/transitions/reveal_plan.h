#pragma once
#include <windows.h>

class TransitionCanvas;

// Draws the steps that bring a picture of `width` × `height` onto the screen with effect
// `code`, pausing between them as the effect's pace asks.
void PlanReveal(int code, int width, int height, TransitionCanvas& canvas);

// The part of the copy (x, y, width, height) that lies inside a picture of
// pictureWidth × pictureHeight, in picture coordinates; FALSE when nothing of it does.
BOOL ClipCopyToPicture(int x, int y, int width, int height, int pictureWidth, int pictureHeight, RECT* drawn);
