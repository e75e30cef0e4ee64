#pragma once
#include <windows.h>
#include "framework/cstring.h"
#include "saver/core/folder_listing.h"

// Where and how the slideshow keeps a picture folder's listing between runs: one file per
// folder in the product's folder under the user's local application data (the temporary
// folder on systems without one), named after a hash of the folder's path so that no part
// of the path ever becomes part of a file name.

// The file that keeps the listing of `directory`; empty when no folder for it exists or
// can be made.
CString KeptListingPath(const CString& directory);
// The listing kept for `directory`; FALSE when there is none or the file is not a whole,
// intact listing of that folder.
BOOL ReadKeptListing(const CString& directory, FolderListing* listing);
// Keeps `listing` for its folder: written under a temporary name, then put in place, so that
// a reader never sees half a file.
BOOL WriteKeptListing(const FolderListing& listing);
// Removes the listing kept for `directory`, if any.
void ForgetKeptListing(const CString& directory);
