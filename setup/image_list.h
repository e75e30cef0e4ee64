#pragma once
#include <vector>

#include "framework/cstring.h"

// The contents of the installer's list file "images.lst": line 1 names the registry key of
// the product, line 2 the saver file, line 3 a folder (never used), then one picture per line.
struct ImageList {
    CString productKey;
    CString saverFile;
    CString pictureDir;
    std::vector<CString> pictures;
};

// Largest list file Setup reads; anything bigger is not a list of pictures.
constexpr DWORD kMaxImageListBytes = 1024 * 1024;

// Splits the text of the list file into its lines. A line ends at "\n" or "\r\n"; missing
// lines 1 to 3 stay empty; an empty picture line gives an empty entry. Names that would
// leave the folder they are copied into (a path, a drive, "." or "..") are dropped here,
// and an unusable saver file name is left empty.
ImageList ParseImageList(const CString& text);

// TRUE for a name that stays inside the folder it is joined to: no "\", "/" or ":", no
// control character, not "." or "..", and short enough for a path.
BOOL IsPlainFileName(const CString& name);
