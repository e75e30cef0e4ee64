#pragma once
#include <windows.h>

#include <cstddef>
#include <memory>
#include <string>

#include "tools/photos/pixels/decoded_photo.h"

// Runs a library decode whose state is one plain-data job (bytes, size, request, photo,
// sink and the library's message), made on the heap so that the library's error jumps skip no
// destructor. False with "not a readable FORMAT picture: message" in `error`.
template <class Job>
bool RunDecodeJob(const BYTE* bytes, size_t size, const DecodeRequest& request, DecodedPhoto* photo,
                  PhotoSink* sink, std::string* error, const char* format, bool (*decode)(Job*)) {
    std::unique_ptr<Job> job(new Job());
    job->bytes = bytes;
    job->size = size;
    job->request = &request;
    job->photo = photo;
    job->sink = sink;
    if (decode(job.get())) return true;
    *error = std::string("not a readable ") + format + " picture: " + job->message;
    return false;
}
