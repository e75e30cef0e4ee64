#pragma once
#include <windows.h>

// The process-wide state of a run, in one place. A process runs one slideshow window, and
// the full-screen window's input filter and password check must read what the slideshow
// window decided (and the reverse) without holding each other.

// Copy of the slideshow window's m_bPreview: the input filter passes everything on in a preview.
extern BOOL g_bPreview;
// The password dialog is up: no timed picture change, and the input filter stands aside.
extern BOOL g_bCheckingPassword;
// Windows 95: the password check and the system-key lock run.
extern BOOL g_bWin95;
// Closing is allowed (no password, or it was given): the input filter passes everything on.
extern BOOL g_bClosing;
// The tick count at the end of the last password check; 0xFFFFFFFF before the first. A close
// request that comes sooner than a short delay after a check does not ask again.
extern DWORD g_dwLastCheckTick;
