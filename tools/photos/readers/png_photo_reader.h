#pragma once
#include <windows.h>

#include <cstddef>
#include <string>

#include "tools/photos/pixels/decoded_photo.h"

// Decodes a PNG held in memory to red, green, blue rows for `sink`, laying transparent
// pixels over the request's background; only an interlaced picture is held whole. Keeps its
// embedded colour profile; every other ancillary chunk is skipped unread, so a chunk that
// declares gigabytes costs nothing.
bool ReadPngPhoto(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                  PhotoSink* sink, std::string* error);
