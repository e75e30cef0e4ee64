#pragma once
#include <windows.h>

#include <cstdio>

#include "framework/win_handles.h"

// A C stream opened for a library that reads through stdio (libjpeg, libpng); closed with
// its owner.
struct StdioFileTraits {
    static FILE* Invalid() { return nullptr; }
    static void Close(FILE* file) { std::fclose(file); }
};
using UniqueStdioFile = UniqueHandle<StdioFileTraits>;

// A file opened for reading or created for writing through the Win32 file calls; closed
// when the object goes away.
class ImageFile {
public:
    BOOL OpenForReading(const char* path);
    BOOL Create(const char* path);
    // Bytes actually read (fewer at the end of the file).
    DWORD Read(void* buffer, DWORD count);
    // Reads everything asked for and more than 4 GiB in several calls; the count read.
    size_t ReadLarge(void* buffer, size_t count);
    // FALSE when not every byte was written.
    BOOL Write(const void* buffer, DWORD count);
    BOOL Seek(unsigned long long offset);
    unsigned long long Size() const;
    void Close() { m_file.reset(); }

private:
    UniqueFile m_file;
};

// Size of the file at `path`, 0 when it cannot be opened: what a reader weighs the sizes
// in a header against.
unsigned long long FileSizeAt(const char* path);
