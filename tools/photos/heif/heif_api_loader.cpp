#include "tools/photos/heif/heif_api.h"

#include <windows.h>

#include <mutex>

#include "framework/win_handles.h"
#include "tools/photos/heif/av1_decoder.h"
#include "tools/photos/heif/hevc_decoder.h"

namespace {
constexpr const char* kDecoderDll = "libde265.dll";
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

bool FindDecoderFunctions(HMODULE d, HevcDecoderFunctions* f) {
    return Find(d, "de265_init", &f->init) && Find(d, "de265_new_decoder", &f->newDecoder) &&
           Find(d, "de265_free_decoder", &f->freeDecoder) && Find(d, "de265_push_NAL", &f->pushNal) &&
           Find(d, "de265_flush_data", &f->flushData) && Find(d, "de265_decode", &f->decode) &&
           Find(d, "de265_get_next_picture", &f->nextPicture) && Find(d, "de265_get_image_width", &f->width) &&
           Find(d, "de265_get_image_height", &f->height) && Find(d, "de265_get_chroma_format", &f->chroma) &&
           Find(d, "de265_get_bits_per_pixel", &f->bits) && Find(d, "de265_get_image_plane", &f->plane) &&
           Find(d, "de265_get_image_full_range_flag", &f->fullRange) &&
           Find(d, "de265_get_image_colour_primaries", &f->primaries) &&
           Find(d, "de265_get_image_transfer_characteristics", &f->transfer) &&
           Find(d, "de265_get_image_matrix_coefficients", &f->matrix);
}

bool FindImageFunctions(HMODULE module, HeifImageFunctions* functions) {
    return PIX_HEIF_IMAGE_FUNCTIONS(PIX_FIND) true;
}
#undef PIX_FIND

struct LoadedHeif {
    UniqueModule decoder;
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
    // libheif needs the HEVC decoder's DLL: loaded first, its absence is named.
    loaded->decoder.reset(::LoadLibraryExA((folder + kDecoderDll).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!loaded->decoder) return missing(kDecoderDll);
    loaded->heif.reset(::LoadLibraryExA((folder + kHeifDll).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!loaded->heif) return missing(kHeifDll);
    HeifImageFunctions image = {};
    if (!FindAll(loaded->heif.get(), &loaded->api) || !FindImageFunctions(loaded->heif.get(), &image)) {
        loaded->error = std::string(kHeifDll) + " beside pixtool.exe is not a usable version (1.15 or later is needed)";
        return;
    }
    // Without it libheif decodes HEVC with its own decoder, only slower under Wine.
    HevcDecoderFunctions decoder = {};
    if (FindDecoderFunctions(loaded->decoder.get(), &decoder)) RegisterHevcDecoder(decoder, image);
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
