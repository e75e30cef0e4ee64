#pragma once
#include <windows.h>

// Process-wide state shared by the slideshow window and the full-screen input filter.
extern BOOL g_bPreview;           // copy of the window's m_bPreview
extern BOOL g_bCheckingPassword;  // the password dialog is up: no timed picture change
