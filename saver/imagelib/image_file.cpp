/*
 * Wraps a single Win32 file handle that must be opened or created before the other calls. Read,
 * ReadLarge, Write and Seek share the handle's file position. Failures come back as FALSE, zero or
 * a short count, so a reader cannot tell an error from the end of the file.
 */
#include "saver/imagelib/image_file.h"

BOOL ImageFile::OpenForReading(const char* path) {
    m_file.reset(::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr));
    return static_cast<bool>(m_file);
}

BOOL ImageFile::Create(const char* path) {
    // An existing file is emptied, and the share mode of 0 keeps others from opening it until it
    // is closed.
    m_file.reset(::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(m_file);
}

DWORD ImageFile::Read(void* buffer, DWORD count) {
    DWORD got = 0;
    if (!::ReadFile(m_file.get(), buffer, count, &got, nullptr)) return 0;
    return got;
}

size_t ImageFile::ReadLarge(void* buffer, size_t count) {
    BYTE* target = static_cast<BYTE*>(buffer);
    size_t total = 0;
    while (total < count) {
        const size_t left = count - total;
        // ReadFile takes a 32-bit count, hence pieces of at most 1 GiB: 2.5 GiB is read as 1, 1
        // and 0.5.
        const DWORD piece = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        const DWORD got = Read(target + total, piece);
        total += got;
        // A short piece means the end or an error; going on could loop forever on zero bytes.
        if (got < piece) break;
    }
    return total;
}

BOOL ImageFile::Write(const void* buffer, DWORD count) {
    DWORD written = 0;
    return ::WriteFile(m_file.get(), buffer, count, &written, nullptr) && written == count;
}

BOOL ImageFile::Seek(unsigned long long offset) {
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(offset);
    return ::SetFilePointerEx(m_file.get(), position, nullptr, FILE_BEGIN);
}

unsigned long long ImageFile::Size() const {
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(m_file.get(), &size)) return 0;
    return static_cast<unsigned long long>(size.QuadPart);
}

unsigned long long FileSizeAt(const char* path) {
    ImageFile file;
    return file.OpenForReading(path) ? file.Size() : 0;
}
