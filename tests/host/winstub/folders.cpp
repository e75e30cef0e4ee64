// Folder listings on top of POSIX directory streams, in the order the file system returns
// the entries, "." and ".." included as on Windows.
#include <windows.h>

#include <dirent.h>
#include <sys/stat.h>

#include <cstring>
#include <mutex>
#include <string>
#include <unordered_set>

#include "tests/host/winstub/census.h"
#include "tests/host/winstub/live_objects.h"

namespace {

// The position within the listing lives in the stream; the folder is kept because every entry has
// to be looked up by its path, and the pattern because it filters every later call.
struct FindObject {
    DIR* stream;
    std::string folder;
    std::string pattern;
};

std::mutex g_lock;
// Used with g_lock held, like FindOf below.
std::unordered_set<FindObject*>& OpenFinds() {
    static std::unordered_set<FindObject*> open;
    return open;
}

// Windows wildcards: * any run of characters, ? any one; "*.*" matches every name.
bool Matches(const char* pattern, const char* name) {
    if (std::strcmp(pattern, "*.*") == 0) return true;
    if (!*pattern) return !*name;
    // A star either stands for nothing, or takes one character and stays in force. For "a*c" and
    // "abc", "c" first fails against "bc"; the star then takes the b, and "c" matches "c".
    if (*pattern == '*') return Matches(pattern + 1, name) || (*name && Matches(pattern, name + 1));
    if (!*name) return false;
    return (*pattern == '?' || *pattern == *name) && Matches(pattern + 1, name + 1);
}

// The next entry matching the pattern, or false at the end; names too long for the
// structure are skipped, as no Windows folder holds them.
bool NextMatch(FindObject& find, WIN32_FIND_DATAA* data) {
    while (const dirent* entry = ::readdir(find.stream)) {
        // The length must stay below the field size to leave room for the closing zero, which is
        // what lets the strcpy below fit.
        if (std::strlen(entry->d_name) >= sizeof(data->cFileName) || !Matches(find.pattern.c_str(), entry->d_name))
            continue;
        // Clearing first means that an entry whose stat fails is still returned, with its name and
        // with zero size and attributes.
        std::memset(data, 0, sizeof(*data));
        std::strcpy(data->cFileName, entry->d_name);
        struct stat info;
        // The entry name is relative to the listed folder, not to the working directory.
        const std::string path = find.folder + "/" + entry->d_name;
        if (::stat(path.c_str(), &info) == 0) {
            data->dwFileAttributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
            data->nFileSizeLow = static_cast<DWORD>(info.st_size);
            // A size of 5368709120 bytes gives 1 here and 1073741824 in the low half.
            data->nFileSizeHigh = static_cast<DWORD>(static_cast<uint64_t>(info.st_size) >> 32);
        }
        return true;
    }
    return false;
}

FindObject& FindOf(const char* call, HANDLE handle) {
    auto* find = static_cast<FindObject*>(handle);
    if (!OpenFinds().count(find)) WinStubMisuse(call, "handle of no open folder listing (closed twice?)");
    return *find;
}

}  // namespace

HANDLE FindFirstFileA(LPCSTR pattern, WIN32_FIND_DATAA* data) {
    if (!pattern || !data) return INVALID_HANDLE_VALUE;
    const std::string whole(pattern);
    const size_t split = whole.find_last_of("\\/");
    auto* find = new FindObject{nullptr, split == std::string::npos ? "." : whole.substr(0, split),
                                split == std::string::npos ? whole : whole.substr(split + 1)};
    find->stream = ::opendir(find->folder.c_str());
    // A listing without a match fails like a missing folder. The object is not in the set yet, so
    // it can be freed here without the lock.
    if (!find->stream || !NextMatch(*find, data)) {
        if (find->stream) ::closedir(find->stream);
        delete find;
        return INVALID_HANDLE_VALUE;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    OpenFinds().insert(find);
    return find;
}

BOOL FindNextFileA(HANDLE handle, WIN32_FIND_DATAA* data) {
    std::lock_guard<std::mutex> guard(g_lock);
    // The lock stays held while the stream is read, because the stream's position changes. With
    // null data the handle is not looked at.
    return data && NextMatch(FindOf("FindNextFileA", handle), data);
}

BOOL FindClose(HANDLE handle) {
    std::lock_guard<std::mutex> guard(g_lock);
    FindObject* find = &FindOf("FindClose", handle);
    // Taken out of the set before it is freed, so a later use of the handle is caught by FindOf.
    OpenFinds().erase(find);
    ::closedir(find->stream);
    delete find;
    return TRUE;
}

size_t OpenFolderListings() {
    std::lock_guard<std::mutex> guard(g_lock);
    return OpenFinds().size();
}
