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

bool FindAll(HMODULE m, HeifApi* api) {
    return Find(m, "heif_context_alloc", &api->contextAlloc) && Find(m, "heif_context_free", &api->contextFree) &&
           Find(m, "heif_context_set_maximum_image_size_limit", &api->setMaximumImageSizeLimit) &&
           Find(m, "heif_context_set_max_decoding_threads", &api->setMaxDecodingThreads) &&
           Find(m, "heif_context_read_from_memory_without_copy", &api->readFromMemoryWithoutCopy) &&
           Find(m, "heif_context_get_primary_image_handle", &api->getPrimaryImageHandle) &&
           Find(m, "heif_image_handle_release", &api->handleRelease) &&
           Find(m, "heif_image_handle_get_width", &api->handleGetWidth) &&
           Find(m, "heif_image_handle_get_height", &api->handleGetHeight) &&
           Find(m, "heif_image_handle_get_list_of_metadata_block_IDs", &api->handleGetListOfMetadataBlockIds) &&
           Find(m, "heif_image_handle_get_metadata_size", &api->handleGetMetadataSize) &&
           Find(m, "heif_image_handle_get_metadata", &api->handleGetMetadata) &&
           Find(m, "heif_image_handle_get_raw_color_profile_size", &api->handleGetRawColorProfileSize) &&
           Find(m, "heif_image_handle_get_raw_color_profile", &api->handleGetRawColorProfile) &&
           Find(m, "heif_image_handle_get_nclx_color_profile", &api->handleGetNclxColorProfile) &&
           Find(m, "heif_nclx_color_profile_free", &api->nclxColorProfileFree) &&
           Find(m, "heif_decoding_options_alloc", &api->decodingOptionsAlloc) &&
           Find(m, "heif_decoding_options_free", &api->decodingOptionsFree) &&
           Find(m, "heif_decode_image", &api->decodeImage) && Find(m, "heif_image_release", &api->imageRelease) &&
           Find(m, "heif_image_get_colorspace", &api->imageGetColorspace) &&
           Find(m, "heif_image_get_chroma_format", &api->imageGetChromaFormat) &&
           Find(m, "heif_image_get_width", &api->imageGetWidth) &&
           Find(m, "heif_image_get_height", &api->imageGetHeight) &&
           Find(m, "heif_image_get_bits_per_pixel_range", &api->imageGetBitsPerPixelRange) &&
           Find(m, "heif_image_has_channel", &api->imageHasChannel) &&
           Find(m, "heif_image_get_plane_readonly", &api->imageGetPlaneReadonly) &&
           Find(m, "heif_image_get_nclx_color_profile", &api->imageGetNclxColorProfile) &&
           Find(m, "heif_image_handle_get_ispe_width", &api->handleGetIspeWidth) &&
           Find(m, "heif_image_handle_get_ispe_height", &api->handleGetIspeHeight) &&
           Find(m, "heif_image_handle_get_luma_bits_per_pixel", &api->handleGetLumaBitsPerPixel) &&
           Find(m, "heif_image_handle_has_alpha_channel", &api->handleHasAlphaChannel) &&
           Find(m, "heif_image_handle_get_color_profile_type", &api->handleGetColorProfileType);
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

bool FindImageFunctions(HMODULE h, HeifImageFunctions* f) {
    return Find(h, "heif_image_create", &f->imageCreate) && Find(h, "heif_image_add_plane", &f->addPlane) &&
           Find(h, "heif_image_get_plane", &f->getPlane) && Find(h, "heif_image_release", &f->imageRelease) &&
           Find(h, "heif_image_set_nclx_color_profile", &f->setNclx) &&
           Find(h, "heif_nclx_color_profile_alloc", &f->nclxAlloc) &&
           Find(h, "heif_nclx_color_profile_free", &f->nclxFree) &&
           Find(h, "heif_nclx_color_profile_set_color_primaries", &f->nclxPrimaries) &&
           Find(h, "heif_nclx_color_profile_set_transfer_characteristics", &f->nclxTransfer) &&
           Find(h, "heif_nclx_color_profile_set_matrix_coefficients", &f->nclxMatrix) &&
           Find(h, "heif_register_decoder_plugin", &f->registerPlugin);
}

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
