#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "saver/core/picture_geometry.h"

// What the import takes from the saver's settings: the largest size the saver draws
// pictures at on any monitor (MaxWidth × MaxHeight, by default 8/10 of the monitor, capped
// by the monitor as the saver caps it) and the background that transparent pictures are
// laid over.
struct SaverDrawing {
    PictureSize box;
    COLORREF background;
};
SaverDrawing ReadSaverDrawing();

// Adds the pictures that are not yet in the saver's `Files` list at its end, in the given
// order, keeping every entry already there, and makes the saver show the list. Only the
// values that change are written.
void AddToSaverList(const std::vector<std::string>& picturePaths);

// The photo folders of "Use My Photos" (`Photo Folders`, empty entries left out) and whether
// their subfolders count too (`Photo Subfolders`). An entry that is not a full path (a drive
// and a backslash, or a network share) would name a folder after wherever the import happens
// to be started: it is refused.
struct PhotoFolders {
    std::vector<std::string> folders;
    std::vector<std::string> refused;
    bool subfolders = true;
};
PhotoFolders ReadPhotoFolders();
