/*
 * Defines the flags and the tick count that the windows of a run share, with their start values.
 */
#include "saver/slideshow/process_flags.h"

BOOL g_bPreview = FALSE;
BOOL g_bCheckingPassword = FALSE;
BOOL g_bWin95 = FALSE;
BOOL g_bClosing = FALSE;
DWORD g_dwLastCheckTick = 0xFFFFFFFF;
