#include "saver/imagelib/image_notice.h"

#include <windows.h>

void ShowImageNotice(const char* text) { ::MessageBoxA(nullptr, text, "Pictavo Velorin Screen Saver", MB_OK); }
