#pragma once

// The largest picture the boxes of the file being decoded declare (`ispe`), which the
// decoder plug-ins weigh a stream's own size against before decoding it: libheif does not
// tell a plug-in which picture it decodes, so the reader says it around its call to libheif.
// While it lives, decoding on this thread is bounded by `width` x `height` (no bound when
// `declared` is false). A tile that libheif decodes on a thread of its own is weighed
// against the largest size of all the decodings under way.
class DeclaringPictureSize {
public:
    DeclaringPictureSize(bool declared, unsigned width, unsigned height);
    ~DeclaringPictureSize();
    DeclaringPictureSize(const DeclaringPictureSize&) = delete;
    DeclaringPictureSize& operator=(const DeclaringPictureSize&) = delete;
};

// The bound for a picture decoded on this thread; false when there is none.
bool DeclaredPictureSize(unsigned* width, unsigned* height);

// The reason for refusing a stream of `width` x `height` (`codec` is "HEVC" or "AV1"), in
// this thread's own storage until its next call: libheif copies it when the call returns.
const char* LargerThanDeclaredMessage(const char* codec, unsigned width, unsigned height);
