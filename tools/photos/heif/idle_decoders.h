#pragma once
#include "tools/photos/heif/avcodec_handles.h"

// Decoders kept open for the next picture of the same kind: in HEIF each tile of a grid is
// a picture of its own, which libheif asks a new decoder for, and setting one up for each
// of a phone photo's 48 tiles costs more than many a tile's decoding. Any thread may take
// or give; a few are kept, the rest freed.
CodecContext TakeIdleDecoder(const AvcodecFunctions& avcodec);
void KeepIdleDecoder(CodecContext decoder);
