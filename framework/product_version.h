#pragma once
// The version both programs carry in their version resources. Plain macros, so the
// resource compiler can read them too. The manifests' assembly versions follow it (a test
// checks all of them against each other), and so does the About page's version label.
#define PIX_VERSION_NUMBERS 2, 5, 0, 0
#define PIX_VERSION_TEXT "2.5.0.0"
#define PIX_ABOUT_VERSION "2.50"
