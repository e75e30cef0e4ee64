#pragma once

// The test display has no window manager, and Wine waits two seconds for one whenever it
// hides or destroys a window it manages. Marks the running test program's windows as
// unmanaged in the prefix; Wine reads this when a program starts, so it takes effect from
// the program's next run (each ctest case is a run of its own).
void KeepTestWindowsUnmanaged();
