#include "saver/core/kept_listing_file.h"

#include <cstdio>
#include <string>

#include "framework/product_data_folder.h"
#include "framework/win_handles.h"
#include "saver/core/safe_output.h"

namespace {
// FNV-1a, 64 bits, of the path's bytes: the file's name, never the path itself.
CString NameFor(const CString& directory) {
    uint64_t hash = 14695981039346656037ULL;
    // The cast matters for bytes above 127: a signed char would extend its sign into the upper 56
    // bits and give another hash.
    for (const char ch : directory.str()) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
    char name[40];
    std::snprintf(name, sizeof(name), "%s%016llx%s", kKeptListingPrefix, static_cast<unsigned long long>(hash),
                  kKeptListingExtension);
    return CString(name);
}

BOOL WriteWhole(const CString& path, const std::string& bytes) {
    const UniqueFile file(::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file && WriteAll(file.get(), bytes);
}

// Puts `from` in the place of `to`; Windows 95 cannot replace in one move.
BOOL Replace(const CString& from, const CString& to) {
    if (::MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING)) return TRUE;
    // Only a missing system call leads to delete and move; after other errors the old `to` is left
    // alone.
    if (::GetLastError() != ERROR_CALL_NOT_IMPLEMENTED) return FALSE;
    ::DeleteFileA(to);
    return ::MoveFileA(from, to);
}
}  // namespace

CString KeptListingPath(const CString& directory) {
    const CString folder = MakeProductDataFolder();
    return folder.IsEmpty() ? CString() : folder + "\\" + NameFor(directory);
}

BOOL ReadKeptListing(const CString& directory, FolderListing* listing) {
    const CString path = KeptListingPath(directory);
    if (path.IsEmpty()) return FALSE;
    const UniqueFile file(::CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) return FALSE;
    DWORD high = 0;
    const DWORD low = ::GetFileSize(file.get(), &high);
    // INVALID_FILE_SIZE is also a possible low half of a real size, so the last error decides.
    if (low == INVALID_FILE_SIZE && ::GetLastError() != NO_ERROR) return FALSE;
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (high != 0 || low > kMaxFolderListingBytes) return FALSE;
    std::string bytes(low, '\0');
    size_t read = 0;
    while (read < bytes.size()) {
        DWORD done = 0;
        if (!::ReadFile(file.get(), &bytes[read], static_cast<DWORD>(bytes.size() - read), &done, nullptr) || done == 0)
            return FALSE;
        read += done;
    }
    // Two paths can share a hash, so the folder named inside the file has the last word. When only
    // that comparison fails, `listing` has already been filled with the other folder's data.
    return ParseFolderListing(bytes.data(), bytes.size(), listing) && listing->directory == directory;
}

BOOL WriteKeptListing(const FolderListing& listing) {
    const std::string bytes = FormatFolderListing(listing);
    const CString path = KeptListingPath(listing.directory);
    if (bytes.empty() || path.IsEmpty()) return FALSE;
    CString temporary;
    // The process id keeps two processes that save the same folder from writing into one temporary
    // file.
    temporary.Format("%s.%lu.tmp", static_cast<const char*>(path), ::GetCurrentProcessId());
    if (WriteWhole(temporary, bytes) && Replace(temporary, path)) return TRUE;
    ::DeleteFileA(temporary);
    return FALSE;
}

void ForgetKeptListing(const CString& directory) {
    const CString path = KeptListingPath(directory);
    if (!path.IsEmpty()) ::DeleteFileA(path);
}
