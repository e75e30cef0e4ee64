#pragma once
#include <windows.h>

// Process-wide state of the full-screen run (one full-screen window per process).
using VerifyScreenSavePwdFn = BOOL(WINAPI*)(HWND);
extern BOOL g_bWin95;                          // Windows 95: password handling runs
extern HMODULE g_hPasswordDll;                 // PASSWORD.CPL while loaded
extern VerifyScreenSavePwdFn g_pfnVerifyPassword;
extern BOOL g_bClosing;                        // closing is allowed; the filter passes everything on
extern DWORD g_dwLastCheckTick;                // end of the last password check; 0xFFFFFFFF = none yet

// Loads the system's screen-saver password module when a password is in use (Windows 95
// only) and tells the system that a saver with a password runs.
void LoadPasswordVerifier();
void UnloadPasswordVerifier();
// Disables (TRUE) or re-enables the system keys that switch away from the saver.
void SetScreenSaverRunning(BOOL on);
