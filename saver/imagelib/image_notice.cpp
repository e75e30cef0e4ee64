/*
 * Holds up the caller until the user closes the message box.
 */
#include "saver/imagelib/image_notice.h"

#include "framework/app.h"

void ShowImageNotice(const char* text) { AfxMessageBox(text, MB_OK); }
