#pragma once
#include "tools/photos/heif/decoder_plugin_image.h"

// Registers with libheif an AV1 decoder that weighs the picture size the stream declares
// against the import's budget before dav1d sees the stream (dav1d takes memory for a frame
// of that size as soon as it meets one), and runs dav1d on the thread that decodes the photo:
// under Wine every hand-over to another thread goes through the Wine server, while the
// import already decodes one photo on each processor. False when libheif refuses it (its
// own dav1d decoder, without the check, is then used).
bool RegisterAv1Decoder(const HeifImageFunctions& heif);
