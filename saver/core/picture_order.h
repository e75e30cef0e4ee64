#pragma once
#include <functional>
#include <vector>
#include "framework/cstring.h"
#include "saver/core/pix_format.h"
#include "saver/settings/setting_values.h"

// Which picture follows which: the file list and the folder orders, decided on plain
// names so that they hold without a file system.

// The text of `list` before its first "|" (all of it when there is none).
CString FirstListEntry(const CString& list);
// The entry of the `Files` list that follows `current`; the first entry when `current` is
// empty or not found, and the list wraps after its last entry.
CString NextListEntry(const CString& files, const CString& current);
// TRUE when `path` is not empty and occurs anywhere in `files` (case-sensitive).
BOOL ListContains(const CString& files, const CString& path);

// The part of a path after its last "\" (all of it when there is none).
CString NameOfPath(const CString& path);

// One number 0 to 32767 from the random generator, drawn only when it is needed.
using RandomDraw = std::function<int()>;

// The name the next one is chosen after: `currentName` when it is one of the folder's
// pictures, otherwise the folder's last entry (`currentName` when the folder has no entry).
CString ReferenceName(BOOL currentIsPicture, const CString& lastEntry, const CString& currentName);

// Indexes of `count` pictures in sort order as `less` compares two of them; among pictures
// that sort alike, the earliest comes first.
std::vector<int> SortedPictures(int count, const std::function<bool(int a, int b)>& less);
// Among the pictures in `sorted` order, the one that sorts immediately after the reference
// name (`compareToReference(picture)` is positive for the pictures after it), else the first
// in sort order; -1 when there is none. A binary search: about 17 comparisons for 100 000.
int NextAlphabetical(const std::vector<int>& sorted, const std::function<int(int picture)>& compareToReference);
// TRUE when one of the pictures in `sorted` order is the name sought: a binary search for
// the pictures that sort alike to it (`compareToName(picture)` is negative for those before
// it, 0 for those alike), then `isName(picture)` on each of them.
BOOL SortedHolds(const std::vector<int>& sorted, const std::function<int(int picture)>& compareToName,
                 const std::function<bool(int picture)>& isName);
// Index into `count` pictures for the draw `r` (0 to 32767); the highest draws land on the
// last picture.
int PickRandom(int count, int r);
