/*
 * Fills PhotoFacts from a HEIF or AVIF file's headers through the libheif function table, without
 * decoding pixels. ReadHeifFacts opens a context over the caller's bytes, takes the primary
 * image's handle and queries it; NclxText puts an nclx colour description into words for it. The
 * libheif objects go into unique_ptrs with the table's matching release functions, so early
 * returns free them too.
 */
#include <memory>

#include "saver/core/picture_budget.h"
#include "tools/pixtool/photo_facts.h"

namespace {
std::string NclxText(const HeifApi& heif, const heif_image_handle* handle) {
    heif_color_profile_nclx* nclx = nullptr;
    const heif_error result = heif.handleGetNclxColorProfile(handle, &nclx);
    // libheif leaves the description allocated also when it reports codes it does not know.
    const std::unique_ptr<heif_color_profile_nclx, decltype(heif.nclxColorProfileFree)> owned(
        nclx, heif.nclxColorProfileFree);
    // Unusable colour codes change only this text; ReadHeifFacts still succeeds.
    if (result.code != heif_error_Ok || !nclx) return "damaged nclx";
    return "nclx (primaries " + std::to_string(nclx->color_primaries) + ", transfer " +
           std::to_string(nclx->transfer_characteristics) + ", matrix " +
           std::to_string(nclx->matrix_coefficients) + ")";
}
}

bool ReadHeifFacts(const HeifApi& heif, const BYTE* bytes, size_t size, PhotoFacts* facts, std::string* error) {
    const std::unique_ptr<heif_context, decltype(heif.contextFree)> context(heif.contextAlloc(), heif.contextFree);
    if (!context) {
        *error = "out of memory";
        return false;
    }
    // Set before the read, so that the limit is in force while the file is parsed.
    heif.setMaximumImageSizeLimit(context.get(), kMaxPictureSide);
    heif_image_handle* primary = nullptr;
    // The bytes are not copied, so they must outlive the context. When the read fails, the handle
    // is not asked for and `primary` stays null.
    const bool read = heif.readFromMemoryWithoutCopy(context.get(), bytes, size, nullptr).code == heif_error_Ok &&
                      heif.getPrimaryImageHandle(context.get(), &primary).code == heif_error_Ok;
    // Declared after the context, so the handle is released before the context it came from.
    const std::unique_ptr<heif_image_handle, decltype(heif.handleRelease)> handle(primary, heif.handleRelease);
    if (!read || !handle) {
        *error = "not a readable HEIF or AVIF picture: damaged file";
        return false;
    }
    // The `ispe` size is the stored one; without it, libheif's size is already upright.
    facts->width = heif.handleGetIspeWidth(handle.get());
    facts->height = heif.handleGetIspeHeight(handle.get());
    if (facts->width < 1 || facts->height < 1) {
        facts->width = heif.handleGetWidth(handle.get());
        facts->height = heif.handleGetHeight(handle.get());
    }
    // libheif answers a negative number for an unknown depth; it becomes 0, which PhotoFacts takes
    // as not stated.
    const int bits = heif.handleGetLumaBitsPerPixel(handle.get());
    facts->bits = bits > 0 ? bits : 0;
    facts->alpha = heif.handleHasAlphaChannel(handle.get()) != 0;
    switch (heif.handleGetColorProfileType(handle.get())) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: facts->colours = "ICC profile"; break;
    case heif_color_profile_type_nclx: facts->colours = NclxText(heif, handle.get()); break;
    default: facts->colours = "no colour profile"; break;
    }
    return true;
}
