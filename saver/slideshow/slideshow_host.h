#pragma once
#include <windows.h>
#include "framework/cstring.h"
#include "saver/settings/settings_record.h"

// What the slideshow window needs of the program that runs it: the settings record, and
// `Current File` moved on through the active picture source.
class SlideshowHost : public SettingsRecord {
public:
    // Moves `Current File` to the next picture of the list or the folder and writes it;
    // FALSE when the folder gave none.
    virtual BOOL AdvanceCurrentFile() = 0;
    virtual BOOL IsInFileList(const CString& path) const = 0;

protected:
    ~SlideshowHost() = default;
};

// The host of the running program: its application object, or NULL when it has none.
SlideshowHost* CurrentSlideshowHost();
