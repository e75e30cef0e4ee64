#include "tools/photos/heif/heif_transforms.h"

#include <cmath>
#include <cstdint>

#include "tools/photos/heif/heif_boxes.h"

namespace {
// An element of the turns and mirrors a picture can take: turned `quarters` quarter turns
// anticlockwise, then mirrored left to right when `mirrored`.
struct Turn {
    int quarters = 0;
    bool mirrored = false;

    void Rotate(int anticlockwise) {
        // Turning a mirrored picture anticlockwise is turning the unmirrored one clockwise.
        quarters = (quarters + (mirrored ? -anticlockwise : anticlockwise) + 4) % 4;
    }
    void Mirror(bool leftToRight) {
        if (!leftToRight) Rotate(2);
        mirrored = !mirrored;
    }
    int ExifOrientation() const {
        static const int kPlain[4] = {1, 8, 3, 6}, kMirrored[4] = {2, 7, 4, 5};
        return mirrored ? kMirrored[quarters] : kPlain[quarters];
    }
};

// The properties (1-based indexes into ipco) associated with `item` in an ipma box, in order.
bool Associations(const Box& ipma, unsigned long long item, unsigned* indexes, int capacity, int* count) {
    if (ipma.size < 8) return false;
    const int version = ipma.body[0];
    const bool wide = (ipma.body[3] & 1) != 0;
    const size_t idBytes = version < 1 ? 2 : 4;
    const unsigned long long entries = Big(ipma.body + 4, 4);
    size_t at = 8;
    for (unsigned long long e = 0; e < entries; ++e) {
        if (ipma.size - at < idBytes + 1) return false;
        const unsigned long long id = Big(ipma.body + at, idBytes);
        const int associations = ipma.body[at + idBytes];
        at += idBytes + 1;
        const size_t each = wide ? 2 : 1;
        if ((ipma.size - at) / each < static_cast<size_t>(associations)) return false;
        if (id == item) {
            *count = 0;
            for (int a = 0; a < associations && *count < capacity; ++a) {
                const unsigned long long value = Big(ipma.body + at + a * each, each);
                indexes[(*count)++] = static_cast<unsigned>(value & (wide ? 0x7FFF : 0x7F));
            }
            return true;
        }
        at += associations * each;
    }
    *count = 0;
    return true;
}

void ApplyProperty(const Box& property, Turn* turn, HeifTransforms* transforms) {
    if (Is(property, "irot") && property.size >= 1) {
        turn->Rotate(property.body[0] & 3);
    } else if (Is(property, "imir") && property.size >= 1) {
        // Axis 1 mirrors left to right, axis 0 top to bottom, as libheif reads them.
        turn->Mirror((property.body[0] & 1) != 0);
    } else if (Is(property, "clap") && property.size >= 32 && !transforms->cropped) {
        for (int i = 0; i < 8; ++i) {
            const unsigned long long raw = Big(property.body + i * 4, 4);
            // The offsets' numerators are signed.
            transforms->clap[i] = (i == 4 || i == 6) ? static_cast<long long>(static_cast<int32_t>(raw))
                                                     : static_cast<long long>(raw);
        }
        transforms->cropped = true;
    }
}
}

bool ReadHeifTransforms(const BYTE* bytes, size_t size, HeifTransforms* transforms) {
    *transforms = HeifTransforms();
    Box iprp, ipco, ipma;
    const BYTE* children = nullptr;
    size_t childrenSize = 0;
    unsigned long long primary = 0;
    if (!FindPrimaryItem(bytes, size, &children, &childrenSize, &primary)) return false;
    if (!FindChild(children, childrenSize, "iprp", &iprp)) return true;
    if (!FindChild(iprp.body, iprp.size, "ipco", &ipco) || !FindChild(iprp.body, iprp.size, "ipma", &ipma))
        return true;
    constexpr int kMaxAssociations = 64;
    unsigned indexes[kMaxAssociations];
    int count = 0;
    if (!Associations(ipma, primary, indexes, kMaxAssociations, &count)) return false;
    Turn turn;
    for (int a = 0; a < count; ++a) {
        if (indexes[a] == 0) continue;
        BoxReader reader(ipco.body, ipco.size);
        Box property;
        unsigned index = 0;
        while (reader.Next(&property) && ++index < indexes[a]) {
        }
        if (index == indexes[a]) ApplyProperty(property, &turn, transforms);
    }
    transforms->orientation = turn.ExifOrientation();
    return true;
}

CropRect HeifCrop(const HeifTransforms& transforms, int width, int height) {
    const CropRect whole = {0, 0, width, height};
    const long long* c = transforms.clap;
    if (!transforms.cropped || c[1] <= 0 || c[3] <= 0 || c[5] <= 0 || c[7] <= 0) return whole;
    const double cropWidth = static_cast<double>(c[0]) / c[1], cropHeight = static_cast<double>(c[2]) / c[3];
    const double left = static_cast<double>(c[4]) / c[5] + (width - 1) / 2.0 - (cropWidth - 1) / 2;
    const double top = static_cast<double>(c[6]) / c[7] + (height - 1) / 2.0 - (cropHeight - 1) / 2;
    const CropRect crop = {static_cast<int>(std::floor(left + 0.5)), static_cast<int>(std::floor(top + 0.5)),
                           static_cast<int>(std::floor(cropWidth + 0.5)), static_cast<int>(std::floor(cropHeight + 0.5))};
    if (!(left > -1 && top > -1) || crop.left < 0 || crop.top < 0 || crop.width < 1 || crop.height < 1 ||
        crop.width > width - crop.left || crop.height > height - crop.top)
        return whole;
    return crop;
}
