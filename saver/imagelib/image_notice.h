#pragma once

// The library's one message to the user. Kept in its own unit so that everything else in
// the library stays free of window code.
void ShowImageNotice(const char* text);
