#pragma once
#include <functional>

#include "tools/photos/heif/decoder_plugin_image.h"

// A picture that a decoder plug-in left for the reader on its own thread instead of a copy
// for libheif, which would first turn it into full-sized planes of red, green and blue:
// the reader converts it row by row as it shrinks it. The planes stay valid while this
// lives; it then gives the decoder's memory back.
class KeptPicture {
public:
    KeptPicture() = default;
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    bool Taken() const { return static_cast<bool>(m_release); }
    const DecodedPlanes& Planes() const { return m_planes; }
    // Called by the plug-in: `release` frees what holds the planes.
    void Keep(const DecodedPlanes& planes, std::function<void()> release);

private:
    DecodedPlanes m_planes;
    std::function<void()> m_release;
};

// While it lives, the first picture a decoder plug-in decodes on this thread is left in
// `picture` (libheif gets a one-pixel stand-in). For pictures libheif decodes as one coded
// picture: a grid's tiles or an alpha plane are for libheif to put together.
class KeepingDecodedPicture {
public:
    explicit KeepingDecodedPicture(KeptPicture* picture);
    ~KeepingDecodedPicture();
    KeepingDecodedPicture(const KeepingDecodedPicture&) = delete;
    KeepingDecodedPicture& operator=(const KeepingDecodedPicture&) = delete;
};

// For a decoder plug-in: where to leave the picture it has decoded, if it is one the
// reader converts itself (3 planes of 8 to 16 bits); null when it is for libheif. Taken once.
KeptPicture* PictureToKeep(const DecodedPlanes& decoded);
