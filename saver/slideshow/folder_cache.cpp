#include "saver/slideshow/folder_cache.h"

#include "framework/win_handles.h"
#include "saver/slideshow/folder_scan.h"
#include "saver/core/picture_order.h"

namespace {
// A folder's time may be this coarse (FAT keeps two seconds); a time closer than this to
// the scan could hide a change made while the scan ran.
constexpr ULONGLONG kSettledTime = 2 * 10000000ULL;

ULONGLONG Ticks(const FILETIME& time) {
    return static_cast<ULONGLONG>(time.dwHighDateTime) << 32 | time.dwLowDateTime;
}

bool SameTime(const FILETIME& a, const FILETIME& b) { return Ticks(a) == Ticks(b); }

// The folder's last-write time, when its file system keeps it up to date as entries come,
// go or are renamed: NTFS and ReFS do, FAT and its kin leave a folder's time alone.
bool KeptLastWrite(const CString& directory, FILETIME* time) {
    const UniqueFile folder(::CreateFileA(directory, FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder) return false;
    BY_HANDLE_FILE_INFORMATION information = {};
    if (!::GetFileInformationByHandle(folder.get(), &information)) return false;
    if (!(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    wchar_t fileSystem[MAX_PATH + 1] = {};
    if (!::GetVolumeInformationByHandleW(folder.get(), nullptr, 0, nullptr, nullptr, nullptr, fileSystem,
                                         MAX_PATH + 1))
        return false;
    if (lstrcmpiW(fileSystem, L"NTFS") != 0 && lstrcmpiW(fileSystem, L"ReFS") != 0) return false;
    *time = information.ftLastWriteTime;
    return true;
}
}  // namespace

void FolderCache::Refresh(const CString& directory, HANDLE& scanSlot) {
    FILETIME lastWrite = {};
    const bool timeKnown = KeptLastWrite(directory, &lastWrite);
    if (m_reusable && timeKnown && directory == m_directory && SameTime(lastWrite, m_lastWrite)) {
        // A scan left open is closed all the same, as a fresh scan would close it.
        CloseFolderScan(scanSlot);
        return;
    }

    FILETIME scanStart = {};
    ::GetSystemTimeAsFileTime(&scanStart);
    m_directory = directory;
    m_lastWrite = lastWrite;
    m_entries = ReadFolderEntries(directory, scanSlot);
    m_pictures.clear();
    for (const CString& entry : m_entries) {
        if (IsPictureFileName(entry)) m_pictures.push_back(entry);
    }
    m_sortKeys.clear();
    m_reusable = timeKnown && Ticks(scanStart) > Ticks(lastWrite) + kSettledTime;
}

const std::vector<std::string>& FolderCache::SortKeys() {
    if (m_sortKeys.size() != m_pictures.size()) {
        m_sortKeys.clear();
        m_sortKeys.reserve(m_pictures.size());
        for (const CString& name : m_pictures) m_sortKeys.push_back(SortKeyOf(name));
    }
    return m_sortKeys;
}

std::string SortKeyOf(const CString& name) {
    const DWORD flags = LCMAP_SORTKEY | SORT_STRINGSORT;
    const int size = ::LCMapStringA(LOCALE_SYSTEM_DEFAULT, flags, name, name.GetLength(), nullptr, 0);
    if (size <= 0) return std::string();
    std::string key(static_cast<size_t>(size), '\0');
    ::LCMapStringA(LOCALE_SYSTEM_DEFAULT, flags, name, name.GetLength(), reinterpret_cast<char*>(&key[0]), size);
    return key;
}
