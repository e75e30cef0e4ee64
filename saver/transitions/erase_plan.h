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

// What an erase clears: the picture being replaced, or the whole client area. Any value
// above ERASE_WHOLE_AREA is the height of a ticker band: the client area less that strip
// at its bottom (a negative value clears the whole area too).
enum EraseBand : int {
    ERASE_OLD_PICTURE = 0,
    ERASE_WHOLE_AREA = 1,
};

// The erase area chosen by `band` (see EraseBand).
EraseArea ChooseEraseArea(int band, const EraseArea& previousPicture, const RECT& client);

// Draws the steps that fill `area` with the background with effect `code`. When the
// canvas is aborted the area is filled whole at the end, so an interrupted erase still
// leaves a clean background.
void PlanErase(int code, const EraseArea& area, TransitionCanvas& canvas);
