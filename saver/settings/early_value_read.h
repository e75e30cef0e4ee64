#pragma once
#include <windows.h>

#include <thread>

#include "framework/cstring.h"
#include "framework/win_handles.h"

// Reads one string value of a registry key on a thread of its own, begun as early as the
// program can, so that the system's hand-over of a long value (the picture list) runs while
// the program's window is being made. The value taken is the one in the registry at the
// moment of taking as far as a reader can tell: any value of the key set after the read
// began makes Take refuse, and the caller reads again.
class EarlyValueRead {
public:
    // Takes ownership of `key`. Without a key, or when the system cannot report changes to
    // it, nothing is read and Take always refuses.
    EarlyValueRead(HKEY key, const char* name);
    ~EarlyValueRead();
    EarlyValueRead(const EarlyValueRead&) = delete;
    EarlyValueRead& operator=(const EarlyValueRead&) = delete;

    // Waits for the read to end. TRUE when the key is unchanged since the read began:
    // `found` says whether the value exists as a string, and `value` then holds it (moved
    // out: a second Take refuses). FALSE when the caller must read the value itself.
    BOOL Take(BOOL& found, CString& value);
    const CString& Name() const { return m_name; }

private:
    void Finish();

    UniqueRegKey m_key;
    UniqueKernelHandle m_changed;
    CString m_name;
    BOOL m_found = FALSE;
    CString m_value;
    BOOL m_taken = FALSE;
    std::thread m_reader;
};
