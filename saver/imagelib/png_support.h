#pragma once
#include <png.h>

#include <cstdlib>

// Runs `decode` on a job of plain data holding `png` (already created with the caller's
// error handlers), `info`, a `row` from malloc and `decoded`. libpng's error handler jumps
// back here; whichever way the decode ends, the row and the library's structures are
// released once, below.
template <class Job, class Decode>
bool RunPngDecode(Job* job, Decode decode) {
    if (!job->png) return false;
    job->info = png_create_info_struct(job->png);
    if (!job->info)
        job->decoded = false;
    else if (setjmp(png_jmpbuf(job->png)))
        job->decoded = false;
    else
        job->decoded = decode(job);
    std::free(job->row);
    job->row = nullptr;
    png_destroy_read_struct(&job->png, &job->info, nullptr);
    return job->decoded;
}
