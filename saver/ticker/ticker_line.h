#pragma once
#include "framework/ctime.h"
#include "saver/settings/saver_settings.h"

// The file name as the ticker shows it: without its extension unless `useExtension`, then
// without its folder unless `usePath`. The extension goes first, so a name without one in a
// folder with a dot in its name is cut at that dot.
CString ShortenFileName(const CString& path, BOOL usePath, BOOL useExtension);

// The ticker line at `now` for a slideshow that started at `start`: the items switched on
// in `settings`, in order, each followed by a space and all but the date preceded by "- "
// once the line is not empty; scrolling text (`still` = FALSE) ends in ten spaces.
CString ComposeTickerLine(const SaverSettings& settings, const CTime& now, const CTime& start, BOOL still);

// The width estimate of a line: characters × average character width, held to a bound so
// that the scrolling arithmetic cannot overflow on an absurdly long message.
int EstimateTickerTextWidth(int characters, int charWidth);
