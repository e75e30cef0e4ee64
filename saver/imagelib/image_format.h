#pragma once

// Format code of a path's extension (the text after the last '.', letter case ignored) as
// the saver's extensions of the format table give it, or FORMAT_BY_EXTENSION (-1) when it
// has none or it is not one of them.
int FormatOfPath(const char* path);
