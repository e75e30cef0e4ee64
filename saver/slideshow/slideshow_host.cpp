/*
 * Finds the slideshow interface on the application object; the cast gives NULL without one.
 */
#include "saver/slideshow/slideshow_host.h"

#include "framework/app.h"

SlideshowHost* CurrentSlideshowHost() { return dynamic_cast<SlideshowHost*>(AfxGetApp()); }
