#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "saver/core/picture_geometry.h"

// What the import takes from the saver's settings: the size the saver draws pictures at
// (MaxWidth × MaxHeight, by default 8/10 of the desktop, capped by the desktop as the saver
// caps it) and the background that transparent pictures are laid over.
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
// their subfolders count too (`Photo Subfolders`).
struct PhotoFolders {
    std::vector<std::string> folders;
    bool subfolders = true;
};
PhotoFolders ReadPhotoFolders();
