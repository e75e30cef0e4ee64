// The Win32 file calls on top of POSIX descriptors. Paths are taken as they are, so host
// tests pass host paths.
#include <windows.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <unordered_set>

#include "tests/host/winstub/census.h"
#include "tests/host/winstub/live_objects.h"

namespace {

// The address of this object is the HANDLE a caller gets; the descriptor number itself is never
// handed out.
struct FileObject {
    int fd;
};

std::mutex g_lock;
// Callers hold g_lock while they use the set, since the set has no lock of its own.
std::unordered_set<FileObject*>& OpenFiles() {
    static std::unordered_set<FileObject*> open;
    return open;
}

int DescriptorOf(const char* call, HANDLE handle) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto* file = static_cast<FileObject*>(handle);
    // The handle is looked up by its address alone, so a closed handle or INVALID_HANDLE_VALUE is
    // stopped before file->fd is read. The lock ends with this function; the transfer itself runs
    // without it.
    if (!OpenFiles().count(file)) WinStubMisuse(call, "handle of no open file");
    return file->fd;
}

int OpenFlags(DWORD access, DWORD disposition) {
    // Without either access bit the file is opened for reading, as open() has no mode for neither.
    int flags = (access & GENERIC_READ) && (access & GENERIC_WRITE) ? O_RDWR
                : (access & GENERIC_WRITE)                          ? O_WRONLY
                                                                    : O_RDONLY;
    switch (disposition) {
    case CREATE_NEW: return flags | O_CREAT | O_EXCL;
    case CREATE_ALWAYS: return flags | O_CREAT | O_TRUNC;
    case OPEN_ALWAYS: return flags | O_CREAT;
    case TRUNCATE_EXISTING: return flags | O_TRUNC;
    // OPEN_EXISTING lands here: without O_CREAT a missing file makes open() fail.
    default: return flags;
    }
}

// Moves bytes until all are done or the file ends; -1 on an error.
long long Transfer(int fd, void* buffer, DWORD count, bool writing) {
    long long done = 0;
    // One read() or write() may move fewer bytes than asked. A count of 10 served as 6 and then 4
    // takes two rounds, the second starting 6 bytes into the buffer.
    while (done < count) {
        char* at = static_cast<char*>(buffer) + done;
        const ssize_t step = writing ? ::write(fd, at, count - done) : ::read(fd, at, count - done);
        if (step < 0) return -1;
        // Reading at the end of the file gives 0, which stops the loop and reports a short count,
        // not an error.
        if (step == 0) break;
        done += step;
    }
    return done;
}

}  // namespace

HANDLE CreateFileA(LPCSTR path, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD, HANDLE) {
    if (!path || !*path) return INVALID_HANDLE_VALUE;
    // The mode 0644 matters only when the call creates the file, and the umask still narrows it.
    const int fd = ::open(path, OpenFlags(access, disposition) | O_CLOEXEC, 0644);
    if (fd < 0) return INVALID_HANDLE_VALUE;
    // Folders are no files to CreateFile.
    struct stat info;
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return INVALID_HANDLE_VALUE;
    }
    // The object is made only after both checks passed, so the failing paths have just the
    // descriptor to close.
    auto* file = new FileObject{fd};
    std::lock_guard<std::mutex> guard(g_lock);
    OpenFiles().insert(file);
    return file;
}

BOOL ReadFile(HANDLE handle, LPVOID buffer, DWORD count, LPDWORD read, LPOVERLAPPED) {
    const long long done = Transfer(DescriptorOf("ReadFile", handle), buffer, count, false);
    // After an error the count is 0, even if earlier rounds already moved some bytes.
    if (read) *read = done < 0 ? 0 : static_cast<DWORD>(done);
    return done >= 0;
}

BOOL WriteFile(HANDLE handle, LPCVOID buffer, DWORD count, LPDWORD written, LPOVERLAPPED) {
    const long long done = Transfer(DescriptorOf("WriteFile", handle), const_cast<void*>(buffer), count, true);
    if (written) *written = done < 0 ? 0 : static_cast<DWORD>(done);
    return done >= 0;
}

BOOL SetFilePointerEx(HANDLE handle, LARGE_INTEGER distance, PLARGE_INTEGER position, DWORD method) {
    // A method other than FILE_CURRENT or FILE_END counts from the start of the file.
    const int whence = method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : SEEK_SET;
    const off_t at = ::lseek(DescriptorOf("SetFilePointerEx", handle), distance.QuadPart, whence);
    if (at < 0) return FALSE;
    if (position) position->QuadPart = at;
    return TRUE;
}

BOOL GetFileSizeEx(HANDLE handle, PLARGE_INTEGER size) {
    struct stat info;
    if (::fstat(DescriptorOf("GetFileSizeEx", handle), &info) != 0 || !size) return FALSE;
    size->QuadPart = info.st_size;
    return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
    auto* file = static_cast<FileObject*>(handle);
    {
        std::lock_guard<std::mutex> guard(g_lock);
        // The entry leaves the set before the object is freed, so a second close finds nothing
        // here and never reaches the deleted object.
        if (!OpenFiles().erase(file)) WinStubMisuse("CloseHandle", "handle of no open file (closed twice?)");
    }
    const bool closed = ::close(file->fd) == 0;
    delete file;
    return closed;
}

BOOL DeleteFileA(LPCSTR path) { return path && ::unlink(path) == 0; }

size_t OpenFileCount() {
    std::lock_guard<std::mutex> guard(g_lock);
    return OpenFiles().size();
}
