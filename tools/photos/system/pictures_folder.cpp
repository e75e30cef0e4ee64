#include "tools/photos/system/pictures_folder.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <memory>

namespace {
// The import's own folder under the user's Pictures (Setup's picture folder is another).
constexpr char kImportFolderName[] = "Pictavo Velorin";

struct TaskMemoryFree {
    void operator()(wchar_t* text) const { ::CoTaskMemFree(text); }
};

// A wide path in the ANSI code page the rest of the program uses; empty when it has
// characters the code page cannot hold.
std::string ToAnsi(const wchar_t* wide) {
    BOOL lossy = FALSE;
    const int length = ::WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, &lossy);
    if (length <= 1 || lossy) return std::string();
    std::string text(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide, -1, &text[0], length, nullptr, nullptr);
    text.resize(static_cast<size_t>(length - 1));
    return text;
}
}

std::string DefaultPictureFolder() {
    wchar_t* path = nullptr;
    if (FAILED(::SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_CREATE, nullptr, &path))) {
        ::CoTaskMemFree(path);
        return std::string();
    }
    std::unique_ptr<wchar_t, TaskMemoryFree> owned(path);
    const std::string pictures = ToAnsi(owned.get());
    return pictures.empty() ? pictures : pictures + "\\" + kImportFolderName;
}
