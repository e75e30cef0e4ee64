#pragma once
#include <cstddef>

// Counts kept by each part of the stand-in, gathered by TakeWinStubCensus.
size_t LiveGlobalBlocks();
size_t LiveLocalBlocks();
size_t LiveGdiObjects();
size_t LiveDeviceContexts();
size_t OpenFileCount();
size_t OpenFolderListings();
