#pragma once
#include <windows.h>

#include <string>

// Writes an output file under a temporary name beside it and renames it into place only
// when `write` succeeded, so a failed write never leaves a half-written file under the
// output name. The temporary file is removed on failure.
template <class WriteFn>
bool WriteSafely(const std::string& path, WriteFn write);

std::string TemporaryNameFor(const std::string& path);
bool CommitTemporary(const std::string& temporary, const std::string& path, bool written);

// Writes all of `bytes` to a file or pipe, in pieces that every system call accepts; false
// as soon as a write fails or writes nothing.
bool WriteAll(HANDLE handle, const std::string& bytes);
// `bytes` as the whole of the file at `path`, with the file attributes given, through
// WriteSafely.
bool WriteFileSafely(const std::string& path, const std::string& bytes, DWORD attributes);

template <class WriteFn>
bool WriteSafely(const std::string& path, WriteFn write) {
    const std::string temporary = TemporaryNameFor(path);
    return CommitTemporary(temporary, path, write(temporary));
}
