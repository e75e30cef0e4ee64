#include "saver/app/password_change.h"
#include "saver/app/picture_saver_app.h"
#include "saver/app/slideshow_windows.h"

namespace {
const SaverModeHandlers kSaverModes = {
    [](CPictureSaverApp& app) { app.RunConfiguration(); },
    CreateFullScreenWindow,
    CreatePreviewWindow,
    RunPasswordChange,
};
}

// The one application object; the entry point finds it through AfxGetApp.
CPictureSaverApp theApp(kSaverModes);
