#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "tools/photos/heif/heif_api.h"
#include "tools/photos/pixels/decoded_photo.h"

// Decodes the primary picture of a HEIF or AVIF file with libheif (a grid picture whole; no
// thumbnail, depth or other auxiliary picture): cropped as its boxes say, with the turn and
// mirror they give as its orientation; the EXIF orientation that phones store beside them is
// never read, since it describes the same turn. Its colours come with it as
// an ICC profile (embedded, or made from the `nclx` description); deeper pictures are
// converted to sRGB before they are reduced to 8 bits, and transparent parts are laid over
// the request's background. False with a reason in `error`, also when the picture is larger
// than the import takes or than its bytes can hold.
bool ReadHeifPhoto(const HeifApi& heif, const BYTE* bytes, size_t size, const DecodeRequest& request,
                   DecodedPhoto* photo, PhotoSink* sink, std::string* error);
