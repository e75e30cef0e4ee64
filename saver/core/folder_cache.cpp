#include "saver/core/folder_cache.h"

#include "framework/win_handles.h"
#include "saver/core/folder_names_nt.h"
#include "saver/core/folder_scan.h"
#include "saver/core/join_halves.h"
#include "saver/core/kept_listing_file.h"
#include "saver/core/picture_order.h"

namespace {
// A folder's time may be this coarse (FAT keeps two seconds); a time closer than this to
// the scan could hide a change made while the scan ran.
constexpr uint64_t kSettledTime = 2 * 10000000ULL;

// The folder's last-write time, when its file system keeps it up to date as entries come,
// go or are renamed: NTFS and ReFS do, FAT and its kin leave a folder's time alone.
bool KeptLastWrite(const CString& directory, uint64_t* time) {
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
    *time = FileTimeTicks(information.ftLastWriteTime);
    return true;
}

// Every entry's name: read names only where the system allows it (a find scan asks for each
// entry's attributes too, which costs most of a scan of a large folder), else by a find scan.
std::vector<CString> ReadFolder(const CString& directory, UniqueFind& scan) {
    std::vector<CString> names;
    if (!ReadFolderNamesOnly(directory, &names)) return ReadFolderEntries(directory, scan);
    scan.reset();
    return names;
}

uint32_t SortLocale() { return static_cast<uint32_t>(::GetSystemDefaultLCID()); }

// The listing of a folder read just now.
FolderListing ListingOf(const CString& directory, uint64_t lastWrite, const std::vector<CString>& entries) {
    FolderListing listing{directory, lastWrite, SortLocale(), {}, entries.empty() ? CString() : entries.back(), {}};
    for (const CString& entry : entries) {
        if (IsPictureFileName(entry)) listing.pictures.Append(entry, entry.str().size());
    }
    return listing;
}
}  // namespace

void FolderCache::Refresh(const CString& directory, UniqueFind& scan) {
    uint64_t lastWrite = 0;
    const bool timeKnown = KeptLastWrite(directory, &lastWrite);
    const bool sameFolder = timeKnown && directory == m_listing.directory && lastWrite == m_listing.lastWrite;
    if (m_reusable && sameFolder) {
        // A scan left open is closed all the same, as a fresh scan would close it.
        scan.reset();
        return;
    }
    // The listing an earlier run kept, once a run: it was kept only when it could be used again.
    if (timeKnown && !m_triedKept) {
        m_triedKept = true;
        FolderListing kept;
        if (ReadKeptListing(directory, &kept) && kept.lastWrite == lastWrite) {
            if (kept.locale != SortLocale()) kept.sorted.clear();
            m_listing = std::move(kept);
            m_reusable = true;
            scan.reset();
            return;
        }
    }

    FILETIME scanStart = {};
    ::GetSystemTimeAsFileTime(&scanStart);
    m_listing = ListingOf(directory, lastWrite, ReadFolder(directory, scan));
    m_reusable = timeKnown && FileTimeTicks(scanStart) > lastWrite + kSettledTime;
    m_changed = m_reusable;
}

const std::vector<int>& FolderCache::SortedPictures() {
    if (m_listing.sorted.size() != m_listing.pictures.size()) {
        std::vector<std::string> keys;
        keys.reserve(m_listing.pictures.size());
        const PictureNames& names = m_listing.pictures;
        for (size_t i = 0; i < names.size(); ++i) keys.push_back(SortKeyOf(names[i], names.LengthOf(i)));
        m_listing.sorted = ::SortedPictures(static_cast<int>(keys.size()), [&keys](int a, int b) {
            return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)];
        });
        m_listing.locale = SortLocale();
        m_changed = m_reusable;
    }
    return m_listing.sorted;
}

void FolderCache::Keep() {
    if (!m_changed) return;
    WriteKeptListing(m_listing);
    m_changed = false;
}

std::string SortKeyOf(const char* name, size_t length) {
    // The name is in the program's code page (UTF-8), not the locale's.
    const DWORD flags = LCMAP_SORTKEY | SORT_STRINGSORT | LOCALE_USE_CP_ACP;
    const int nameLength = static_cast<int>(length);
    const int size = ::LCMapStringA(LOCALE_SYSTEM_DEFAULT, flags, name, nameLength, nullptr, 0);
    if (size <= 0) return std::string();
    std::string key(static_cast<size_t>(size), '\0');
    ::LCMapStringA(LOCALE_SYSTEM_DEFAULT, flags, name, nameLength, reinterpret_cast<char*>(&key[0]), size);
    return key;
}

std::string SortKeyOf(const CString& name) { return SortKeyOf(name, name.str().size()); }
