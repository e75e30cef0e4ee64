#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/photos/pixels/decoded_photo.h"

// Reads one fuzz input with a photo reader into a sink that checks what it is given: the
// rows come after Begin, each of the size Begin promised and read whole, never more rows
// than the picture has, and all of them when the reader says it succeeded.
using PhotoReader = bool (*)(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                             PhotoSink* sink, std::string* error);
void CheckPhotoReader(const uint8_t* data, size_t size, PhotoReader reader);
