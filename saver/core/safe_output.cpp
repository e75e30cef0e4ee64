#include "saver/core/safe_output.h"

#include <algorithm>

#include "framework/win_handles.h"

std::string TemporaryNameFor(const std::string& path) { return path + ".pixtool-partial"; }

bool CommitTemporary(const std::string& temporary, const std::string& path, bool written) {
    if (written && ::MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    ::DeleteFileA(temporary.c_str());
    return false;
}

bool WriteAll(HANDLE handle, const std::string& bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const DWORD piece = static_cast<DWORD>(std::min<size_t>(bytes.size() - at, 1u << 20));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data() + at, piece, &written, nullptr) || written == 0) return false;
        at += written;
    }
    return true;
}

bool WriteFileSafely(const std::string& path, const std::string& bytes, DWORD attributes) {
    return WriteSafely(path, [&](const std::string& temporary) {
        const UniqueFile file(
            ::CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr));
        return file && WriteAll(file.get(), bytes);
    });
}
