#include "saver/slideshow/saver_flags.h"

BOOL g_bPreview = FALSE;
BOOL g_bCheckingPassword = FALSE;
