#include <cstring>

#include "framework/dialog.h"

namespace {
constexpr WORD kDialogInitType = 240;

// Entry layout: WORD control id, WORD message, DWORD length, then `length` bytes of text
// ending in NUL; a control id of 0 ends the data.
struct DialogInitEntry {
    WORD controlId;
    WORD message;
    DWORD length;
};
}

BOOL CDialog::ExecuteDlgInit(UINT templateId) {
    HMODULE module = ::GetModuleHandleA(nullptr);
    HRSRC found = ::FindResourceA(module, MAKEINTRESOURCEA(templateId), MAKEINTRESOURCEA(kDialogInitType));
    if (!found) return TRUE;
    const DWORD size = ::SizeofResource(module, found);
    HGLOBAL loaded = ::LoadResource(module, found);
    const BYTE* data = loaded ? static_cast<const BYTE*>(::LockResource(loaded)) : nullptr;
    if (!data) return FALSE;

    DWORD offset = 0;
    while (offset + sizeof(WORD) <= size) {
        DialogInitEntry entry;
        std::memcpy(&entry.controlId, data + offset, sizeof(WORD));
        if (entry.controlId == 0) return TRUE;
        if (offset + 8 > size) return FALSE;
        std::memcpy(&entry.message, data + offset + 2, sizeof(WORD));
        std::memcpy(&entry.length, data + offset + 4, sizeof(DWORD));
        offset += 8;
        const char* text = reinterpret_cast<const char*>(data + offset);
        if (entry.length == 0 || entry.length > size - offset || text[entry.length - 1] != '\0') return FALSE;
        // Only list fillers: the data names a message, and no other kind is wanted here.
        if (entry.message == CB_ADDSTRING || entry.message == LB_ADDSTRING)
            ::SendDlgItemMessageA(m_hWnd, entry.controlId, entry.message, 0, reinterpret_cast<LPARAM>(text));
        offset += entry.length;
    }
    return TRUE;
}
