#pragma once
#include <libheif/heif_plugin.h>

#include "tools/photos/heif/avcodec_api.h"
#include "tools/photos/heif/decoder_plugin_image.h"

// Registers with libheif an HEVC decoder that runs libavcodec on the thread that decodes the
// photo (the import already decodes one photo on each processor, and under Wine every
// hand-over to another thread goes through the Wine server), after weighing the picture
// size each sequence parameter set states against the import's budget and the declared
// size. False when libheif refuses it or libavcodec has no HEVC decoder.
bool RegisterHevcDecoder(const AvcodecFunctions& avcodec, const HeifImageFunctions& heif);

// The decoder as registered, for the fuzz target that feeds it streams directly.
const heif_decoder_plugin& HevcDecoderPlugin();
