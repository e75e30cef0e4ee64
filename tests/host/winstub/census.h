#pragma once
#include <cstddef>

// What the host stand-in of the Windows calls holds alive right now, so that tests and
// fuzz targets can check that every block, palette and file a reader takes is given back.
struct WinStubCensus {
    size_t globalBlocks;
    size_t localBlocks;
    size_t gdiObjects;
    size_t deviceContexts;
    size_t openFiles;
    size_t folderListings;
};

WinStubCensus TakeWinStubCensus();
bool operator==(const WinStubCensus& a, const WinStubCensus& b);

// Ends the process with a message: a handle that was never handed out, or one used after
// it was released, is a bug of the caller that real Windows might let pass silently.
[[noreturn]] void WinStubMisuse(const char* call, const char* problem);
