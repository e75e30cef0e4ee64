#include "saver/app/picture_saver_app.h"

// The one application object; the entry point finds it through AfxGetApp.
CPictureSaverApp theApp;
