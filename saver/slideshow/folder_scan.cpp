/*
 * Lists a folder through a find handle that is mirrored in the caller's slot while the scan runs.
 * ScanInSlot closes whatever the slot held when it is built and its own handle when it goes, so an
 * early return also leaves the slot null.
 */
#include "saver/slideshow/folder_scan.h"

#include "framework/win_handles.h"

namespace {

// Owns the find handle while it also sits in the application's slot.
class ScanInSlot {
public:
    explicit ScanInSlot(HANDLE& slot) : m_slot(slot) { Close(); }
    ~ScanInSlot() { Close(); }
    ScanInSlot(const ScanInSlot&) = delete;
    ScanInSlot& operator=(const ScanInSlot&) = delete;

    BOOL Open(const CString& pattern, WIN32_FIND_DATAA* data) {
        m_find.reset(::FindFirstFileA(pattern, data));
        m_slot = m_find ? m_find.get() : nullptr;
        return m_find ? TRUE : FALSE;
    }
    BOOL Next(WIN32_FIND_DATAA* data) { return ::FindNextFileA(m_find.get(), data); }

private:
    void Close() {
        // A handle equal to the one m_find owns is left to the reset below, or it would be closed
        // twice.
        if (m_slot && m_slot != INVALID_HANDLE_VALUE && m_slot != m_find.get()) ::FindClose(m_slot);
        m_find.reset();
        m_slot = nullptr;
    }

    HANDLE& m_slot;
    UniqueFind m_find;
};

}  // namespace

void CloseFolderScan(HANDLE& scanSlot) { ScanInSlot closing(scanSlot); }

std::vector<CString> ReadFolderEntries(const CString& directory, HANDLE& scanSlot) {
    std::vector<CString> entries;
    ScanInSlot scan(scanSlot);
    WIN32_FIND_DATAA data = {};
    if (!scan.Open(directory + "\\*.*", &data)) return entries;
    // FindFirstFile has already delivered the first entry, so it is stored before Next is asked.
    do {
        entries.push_back(CString(data.cFileName));
    } while (scan.Next(&data));
    return entries;
}
