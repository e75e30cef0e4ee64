#pragma once
#include <windows.h>

#include <cstddef>

// A file opened for reading or created for writing through the classic file functions
// (_lopen, _lcreat, _hread, _lwrite, _llseek, _lclose); closed when the object goes away.
class ImageFile {
public:
    ImageFile() = default;
    ~ImageFile() { Close(); }
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    BOOL OpenForReading(const char* path);
    BOOL Create(const char* path);
    // Bytes actually read (fewer at the end of the file).
    DWORD Read(void* buffer, DWORD count) { return static_cast<DWORD>(ReadLarge(buffer, count)); }
    // Reads in pieces the file functions accept; the count read.
    size_t ReadLarge(void* buffer, size_t count);
    // FALSE when not every byte was written.
    BOOL Write(const void* buffer, DWORD count);
    // FALSE for offsets the file functions cannot reach.
    BOOL Seek(unsigned long long offset);
    unsigned long long Size();
    void Close();

private:
    HFILE m_file = HFILE_ERROR;
};
