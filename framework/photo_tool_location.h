#pragma once
#include "framework/cstring.h"

// Where the photo tool lives. Setup installs it, with the DLLs it loads, in the product's
// folder under the programs folder and records that folder in the saver's settings key; the
// saver and its settings start it from there, or from beside their own program file (the
// distribution folder) where nothing was installed.

constexpr char kPhotoToolProgram[] = "pixtool.exe";
// The value in the saver's settings key that names the folder of the installed tools.
constexpr char kToolsFolderValue[] = "Tools Folder";

// The folder Setup installs the tools in; empty when the system names no programs folder.
CString ToolsInstallFolder();
// The photo tool to start: the installed one when its file is there, else the one beside the
// running program; empty when neither is there.
CString PhotoToolPath();
