// The 16-bit-era file calls on top of POSIX descriptors. Paths are taken as they are, so
// host tests pass host paths.
#include <windows.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <unordered_set>

#include "tests/host/winstub/census.h"
#include "tests/host/winstub/live_objects.h"

namespace {

std::mutex g_lock;
std::unordered_set<int>& OpenFiles() {
    static std::unordered_set<int> open;
    return open;
}

void CheckOpen(const char* call, HFILE file) {
    std::lock_guard<std::mutex> guard(g_lock);
    if (!OpenFiles().count(file)) WinStubMisuse(call, "file handle that is not open");
}

HFILE Open(LPCSTR path, int flags) {
    if (!path) return HFILE_ERROR;
    const int fd = ::open(path, flags | O_CLOEXEC, 0644);
    if (fd < 0) return HFILE_ERROR;
    std::lock_guard<std::mutex> guard(g_lock);
    OpenFiles().insert(fd);
    return fd;
}

int AccessFlags(UINT style) {
    if (style & OF_READWRITE) return O_RDWR;
    if (style & OF_WRITE) return O_WRONLY;
    return O_RDONLY;
}

// Reads or writes until everything is moved or the file ends; -1 on an error.
long Transfer(HFILE file, void* buffer, long bytes, bool writing) {
    if (bytes < 0) return -1;
    long done = 0;
    while (done < bytes) {
        char* at = static_cast<char*>(buffer) + done;
        const ssize_t step = writing ? ::write(file, at, static_cast<size_t>(bytes - done))
                                     : ::read(file, at, static_cast<size_t>(bytes - done));
        if (step < 0) return -1;
        if (step == 0) break;
        done += step;
    }
    return done;
}

}  // namespace

HFILE OpenFile(LPCSTR path, OFSTRUCT* info, UINT style) {
    if (info) {
        std::memset(info, 0, sizeof(*info));
        info->cBytes = sizeof(*info);
        if (path) std::strncpy(info->szPathName, path, sizeof(info->szPathName) - 1);
    }
    int flags = AccessFlags(style);
    if (style & OF_CREATE) flags = O_RDWR | O_CREAT | O_TRUNC;
    const HFILE file = Open(path, flags);
    if (file != HFILE_ERROR && (style & OF_EXIST)) {
        _lclose(file);
        return 1;
    }
    return file;
}

HFILE _lopen(LPCSTR path, int mode) { return Open(path, AccessFlags(static_cast<UINT>(mode))); }
HFILE _lcreat(LPCSTR path, int) { return Open(path, O_RDWR | O_CREAT | O_TRUNC); }

UINT _lread(HFILE file, LPVOID buffer, UINT bytes) {
    CheckOpen("_lread", file);
    const long done = Transfer(file, buffer, static_cast<long>(bytes), false);
    return done < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(done);
}

long _hread(HFILE file, LPVOID buffer, long bytes) {
    CheckOpen("_hread", file);
    return Transfer(file, buffer, bytes, false);
}

UINT _lwrite(HFILE file, LPCSTR buffer, UINT bytes) {
    CheckOpen("_lwrite", file);
    const long done = Transfer(file, const_cast<char*>(buffer), static_cast<long>(bytes), true);
    return done < 0 ? static_cast<UINT>(HFILE_ERROR) : static_cast<UINT>(done);
}

long _hwrite(HFILE file, LPCSTR buffer, long bytes) {
    CheckOpen("_hwrite", file);
    return Transfer(file, const_cast<char*>(buffer), bytes, true);
}

LONG _llseek(HFILE file, LONG offset, int origin) {
    CheckOpen("_llseek", file);
    const int whence = origin == FILE_CURRENT ? SEEK_CUR : origin == FILE_END ? SEEK_END : SEEK_SET;
    const off_t position = ::lseek(file, offset, whence);
    return position < 0 ? HFILE_ERROR : static_cast<LONG>(position);
}

HFILE _lclose(HFILE file) {
    {
        std::lock_guard<std::mutex> guard(g_lock);
        if (!OpenFiles().erase(file)) WinStubMisuse("_lclose", "file handle that is not open");
    }
    return ::close(file) == 0 ? 0 : HFILE_ERROR;
}

size_t OpenFileCount() {
    std::lock_guard<std::mutex> guard(g_lock);
    return OpenFiles().size();
}
