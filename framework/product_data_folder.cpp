#include "framework/product_data_folder.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>

#include "framework/folder_creation.h"
#include "framework/product_identity.h"
#include "framework/shell_folder.h"

namespace {
CString TemporaryFolder() {
    char path[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathA(sizeof(path), path);
    // GetTempPathA answers with the size it needs when the buffer is too small, so such a length
    // means that path holds no usable result.
    if (length == 0 || length >= sizeof(path)) return CString();
    CString folder(path);
    // Callers add their own backslash, so "C:\Temp\" is returned as "C:\Temp".
    if (folder.GetLength() > 0 && folder[folder.GetLength() - 1] == '\\') folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

bool AllOf(const char* text, size_t length, const char* allowed) {
    for (size_t i = 0; i < length; ++i) {
        // strchr also finds the terminating NUL of allowed, so without the first test a NUL would
        // pass as an allowed character.
        if (!text[i] || !std::strchr(allowed, text[i])) return false;
    }
    return true;
}
}  // namespace

bool IsKeptListingFileName(const CString& name) {
    const std::string& text = name.str();
    const size_t prefix = std::strlen(kKeptListingPrefix);
    const size_t whole = prefix + 16 + std::strlen(kKeptListingExtension);
    // A finished name has 8 + 16 + 4 = 28 characters; anything shorter is refused before the fixed
    // positions below are read.
    if (text.size() < whole || text.compare(0, prefix, kKeptListingPrefix) != 0) return false;
    if (!AllOf(text.c_str() + prefix, 16, "0123456789abcdef")) return false;
    if (text.compare(prefix + 16, std::strlen(kKeptListingExtension), kKeptListingExtension) != 0) return false;
    if (text.size() == whole) return true;
    // ".<digits>.tmp": a listing being written when its writer stopped.
    const std::string rest = text.substr(whole);
    // The dot and ".tmp" take 5 characters, so more than 5 demands at least one digit: ".7.tmp"
    // passes with one, "..tmp" does not.
    return rest.size() > 5 && rest[0] == '.' && rest.compare(rest.size() - 4, 4, ".tmp") == 0 &&
           AllOf(rest.c_str() + 1, rest.size() - 5, "0123456789");
}

std::vector<CString> ProductDataBases() {
    std::vector<CString> bases;
    for (const CString& base : {ShellFolderPath(CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE), TemporaryFolder()}) {
        if (!base.IsEmpty()) bases.push_back(base);
    }
    return bases;
}

CString MakeProductDataFolder() {
    for (const CString& base : ProductDataBases()) {
        const CString folder = base + "\\" + kProductDataFolder;
        // A base where the folder cannot be made is passed over for the next one.
        if (CreateFolderPath(folder.str())) return folder;
    }
    return CString();
}
