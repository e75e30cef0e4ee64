#pragma once
// Everything the program's windows, dialogs and pictures use from the class layer.
#include "framework/app.h"
#include "framework/cobject.h"
#include "framework/cstring.h"
#include "framework/ctime.h"
#include "framework/ddx.h"
#include "framework/dialog.h"
#include "framework/gdi.h"
#include "framework/wnd.h"
