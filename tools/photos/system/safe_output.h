#pragma once
#include <string>

// Writes an output file under a temporary name beside it and renames it into place only
// when `write` succeeded, so a failed write never leaves a half-written file under the
// output name. The temporary file is removed on failure.
template <class WriteFn>
bool WriteSafely(const std::string& path, WriteFn write);

std::string TemporaryNameFor(const std::string& path);
bool CommitTemporary(const std::string& temporary, const std::string& path, bool written);

template <class WriteFn>
bool WriteSafely(const std::string& path, WriteFn write) {
    const std::string temporary = TemporaryNameFor(path);
    return CommitTemporary(temporary, path, write(temporary));
}
