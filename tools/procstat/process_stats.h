#pragma once
#include <windows.h>

// What one look at a running process finds: its GDI and USER object counts and its memory.
struct ProcessStats {
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    SIZE_T privateBytes = 0;  // commit charge
    SIZE_T workingSet = 0;
    // Where the object counts came from: "system" (GetGuiResources) or, where the system
    // does not count them (Wine), "table" (live entries of the process's GDI handle table)
    // and "windows" (the windows the process owns).
    const char* gdiSource = "";
    const char* userSource = "";
};

// The id of a running process whose program file name is `programName` (letter case
// ignored); 0 when there is none.
DWORD FindProcessByName(const char* programName);
// FALSE when the process cannot be opened or is gone.
BOOL SampleProcess(DWORD processId, ProcessStats* stats);
