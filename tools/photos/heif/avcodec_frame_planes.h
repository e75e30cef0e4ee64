#pragma once
#include "tools/photos/heif/avcodec_api.h"
#include "tools/photos/heif/decoder_plugin_image.h"

// The planes of a frame libavcodec decoded, of the pixel format `format` describes, as the
// import's decoder plug-ins hand pictures on: grey, or three planes of 4:2:0, 4:2:2 or 4:4:4
// (Y'CbCr, or G, B and R of a stream coded without a matrix, in the same order), 8 to 16
// bits a sample. False for any other layout. The planes stay the frame's.
bool FramePlanes(const AVFrame& frame, const AVPixFmtDescriptor* format, DecodedPlanes* planes);
