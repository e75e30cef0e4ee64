#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The two-monitor test display (Xorg's dummy driver, started by scripts/test): a primary
// of 1024 x 768 at 0,0 and a second monitor of 800 x 600 that the tests place, or take
// away, with xrandr.
enum class SecondMonitor { RightOf, LeftOf, Off };

// Places the second monitor and waits until the system reports the layout; false when it
// did not within five seconds.
bool PlaceSecondMonitor(SecondMonitor placement);
// The monitor rectangles the system reports, the primary first.
std::vector<RECT> Monitors();
// The rectangle of the second monitor for `placement`.
RECT SecondMonitorRect(SecondMonitor placement);
// Moves the pointer to a point of the virtual screen through the system's input queue.
void SendMouseMoveToVirtual(int x, int y);
