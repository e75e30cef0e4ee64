#include "tools/photos/heif/decoded_picture_hand_off.h"

#include <utility>

namespace {
thread_local KeptPicture* t_waiting = nullptr;

// The chroma planes cover the luma plane at their subsampling.
bool ConvertibleHere(const DecodedPlanes& d) {
    if (d.planes != 3 || d.bits < 8 || d.bits > 16) return false;
    const int shiftX = d.chroma == heif_chroma_444 ? 0 : 1, shiftY = d.chroma == heif_chroma_420 ? 1 : 0;
    if (d.chroma != heif_chroma_420 && d.chroma != heif_chroma_422 && d.chroma != heif_chroma_444) return false;
    if (d.width[0] < 1 || d.height[0] < 1) return false;
    for (int c = 0; c < 3; ++c)
        if (!d.plane[c]) return false;
    for (int c = 1; c < 3; ++c)
        if (d.width[c] < ((d.width[0] - 1) >> shiftX) + 1 || d.height[c] < ((d.height[0] - 1) >> shiftY) + 1)
            return false;
    return true;
}
}

KeptPicture::~KeptPicture() {
    if (m_release) m_release();
}

void KeptPicture::Keep(const DecodedPlanes& planes, std::function<void()> release) {
    m_planes = planes;
    m_release = std::move(release);
}

KeepingDecodedPicture::KeepingDecodedPicture(KeptPicture* picture) { t_waiting = picture; }

KeepingDecodedPicture::~KeepingDecodedPicture() { t_waiting = nullptr; }

KeptPicture* PictureToKeep(const DecodedPlanes& decoded) {
    KeptPicture* waiting = t_waiting;
    t_waiting = nullptr;
    return waiting && ConvertibleHere(decoded) ? waiting : nullptr;
}
