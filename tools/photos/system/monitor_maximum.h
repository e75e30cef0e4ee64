#pragma once
#include <windows.h>

#include <vector>

#include "saver/core/picture_geometry.h"

// The largest of the sizes the saver draws pictures at on `monitors` (their sizes; the
// primary's is `primary`): on each, MaxWidth × MaxHeight as the same share of that monitor
// as of the primary, capped by the monitor; the one of most pixels wins. With no monitors,
// the primary's.
PictureSize LargestMonitorMaximum(int maxWidth, int maxHeight, SIZE primary, const std::vector<SIZE>& monitors);
