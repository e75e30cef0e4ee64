#include "tools/photos/heif/heif_api.h"

#include <windows.h>

#include <mutex>

#include "framework/win_handles.h"
#include "tools/photos/heif/av1_decoder.h"
#include "tools/photos/heif/hevc_decoder.h"

namespace {
// In the order they are loaded: libavcodec needs libavutil.
constexpr const char* kAvutilDll = "avutil-57.dll";
constexpr const char* kAvcodecDll = "avcodec-59.dll";
constexpr const char* kHeifDll = "libheif.dll";

// The folder of pixtool.exe, with its trailing backslash: the DLLs are looked for there
// only, never on the search path, where another program's copy may lie.
std::string ProgramFolder() {
    char path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return "";
    std::string folder(path, length);
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

template <class Function>
bool Find(HMODULE module, const char* name, Function* function) {
    *function = reinterpret_cast<Function>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
    return *function != nullptr;
}

#define PIX_FIND(member, function) Find(module, #function, &functions->member) &&
bool FindAll(HMODULE module, HeifApi* functions) {
    return PIX_HEIF_API_FUNCTIONS(PIX_FIND) PIX_HEIF_INFO_FUNCTIONS(PIX_FIND) true;
}

bool FindAvcodecFunctions(HMODULE avcodec, HMODULE avutil, AvcodecFunctions* functions) {
    HMODULE module = avcodec;
    if (!(PIX_AVCODEC_FUNCTIONS(PIX_FIND) true)) return false;
    module = avutil;
    return PIX_AVUTIL_FUNCTIONS(PIX_FIND) true;
}

bool FindImageFunctions(HMODULE module, HeifImageFunctions* functions) {
    return PIX_HEIF_IMAGE_FUNCTIONS(PIX_FIND) true;
}
#undef PIX_FIND

struct LoadedHeif {
    UniqueModule avutil;
    UniqueModule avcodec;
    UniqueModule heif;
    HeifApi api = {};
    bool usable = false;
    std::string error;
};

// The DLLs stay loaded until the process ends: any worker may decode with them.
void Load(LoadedHeif* loaded) {
    const std::string folder = ProgramFolder();
    const auto missing = [&](const char* dll) {
        loaded->error = std::string("needs ") + dll + " beside pixtool.exe to read HEIF and AVIF pictures";
    };
    const auto load = [&](const char* dll, UniqueModule* module) {
        module->reset(::LoadLibraryExA((folder + dll).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
        if (!*module) missing(dll);
        return static_cast<bool>(*module);
    };
    if (!load(kAvutilDll, &loaded->avutil) || !load(kAvcodecDll, &loaded->avcodec) || !load(kHeifDll, &loaded->heif))
        return;
    HeifImageFunctions image = {};
    if (!FindAll(loaded->heif.get(), &loaded->api) || !FindImageFunctions(loaded->heif.get(), &image)) {
        loaded->error = std::string(kHeifDll) + " beside pixtool.exe is not a usable version (1.15 or later is needed)";
        return;
    }
    AvcodecFunctions avcodec = {};
    if (!FindAvcodecFunctions(loaded->avcodec.get(), loaded->avutil.get(), &avcodec)) {
        loaded->error = std::string(kAvcodecDll) + " or " + kAvutilDll + " beside pixtool.exe is not a usable version";
        return;
    }
    // libheif is built without an HEVC decoder of its own.
    if (!RegisterHevcDecoder(avcodec, image)) {
        loaded->error = std::string(kAvcodecDll) + " beside pixtool.exe has no HEVC decoder, or " + kHeifDll +
                        " does not take it";
        return;
    }
    // AV1 streams are decoded only once their size is checked.
    if (!RegisterAv1Decoder(image)) {
        loaded->error = std::string(kHeifDll) + " beside pixtool.exe does not take the import's AV1 decoder";
        return;
    }
    loaded->usable = true;
}
}

const HeifApi* LoadHeifApi(std::string* error) {
    static std::once_flag once;
    static LoadedHeif loaded;
    std::call_once(once, [] { Load(&loaded); });
    if (!loaded.usable) *error = loaded.error;
    return loaded.usable ? &loaded.api : nullptr;
}
