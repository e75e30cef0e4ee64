#pragma once

// Format code of a path's extension (the text after the last '.', letter case ignored), or
// FORMAT_BY_EXTENSION (-1) when it has none or it is not one of the known keys.
int FormatOfPath(const char* path);

struct ExtensionEntry {
    const char* key;
    int format;
};
// The known keys, sorted for the binary search.
extern const ExtensionEntry kExtensionTable[5];
