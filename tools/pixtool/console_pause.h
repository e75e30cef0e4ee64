#pragma once

// When pixtool got a console window of its own (started from Explorer, by a drop on its
// icon), the window closes with the program: wait for a key so that the summary can be
// read. Does nothing when pixtool shares a console or has none.
void PauseIfOwnConsole();
