#pragma once
#include <functional>
#include <vector>

#include "framework/cstring.h"

// The installer's file, registry and system operations, one step each and free of any
// window: the dialog runs them, shows their progress and asks its questions between them.

// Receives one line of progress ("Copying the file ...") as a step runs.
using ProgressReport = std::function<void(const CString& text)>;

// The whole list file images.lst of the current folder; FALSE when it cannot be opened or
// is too big to be a list.
BOOL ReadListFile(CString* text);
// Copies the saver file into the Windows directory and the pictures into the picture folder
// there, reporting each file; returns that folder.
CString CopyInstallationFiles(const CString& saverFile, const std::vector<CString>& pictures,
                              const ProgressReport& report);
// Copies the photo tool and the DLLs beside it from the current folder into the tools
// folder under the programs folder, reporting each file. Returns that folder, or empty when
// the distribution has no photo tool or it could not be copied there.
CString InstallPhotoTools(const ProgressReport& report);
// The saver's initial file list, written under the product's registry key.
void WriteInitialFileList(const CString& productKey, const CString& pictureDir, const std::vector<CString>& pictures);
// Records the folder of the installed tools under the product's registry key.
void WriteToolsFolder(const CString& productKey, const CString& toolsFolder);
// Makes the installed saver the active screen saver (when there is a saver file) and opens
// the Display control panel on it.
void MakeActiveSaver(const CString& saverFile);
// Removes the installed saver, the pictures Setup brought, the installed tools and the
// settings; the picture and tools folders go only when they are empty. The pictures made
// from the user's photos are the user's and stay.
void RemoveInstallation();
