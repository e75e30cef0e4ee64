#include "tests/host/winstub/census.h"

#include <cstdio>
#include <cstdlib>

#include "tests/host/winstub/live_objects.h"

WinStubCensus TakeWinStubCensus() {
    return WinStubCensus{LiveGlobalBlocks(), LiveLocalBlocks(), LiveGdiObjects(), LiveDeviceContexts(), OpenFileCount(),
                         OpenFolderListings()};
}

// A count added to the struct has to be compared here too, or a leak of it goes unnoticed.
bool operator==(const WinStubCensus& a, const WinStubCensus& b) {
    return a.globalBlocks == b.globalBlocks && a.localBlocks == b.localBlocks && a.gdiObjects == b.gdiObjects &&
           a.deviceContexts == b.deviceContexts &&
           a.openFiles == b.openFiles && a.folderListings == b.folderListings;
}

void WinStubMisuse(const char* call, const char* problem) {
    std::fprintf(stderr, "windows stand-in: %s: %s\n", call, problem);
    std::abort();
}
