/*
 * Runs one photo reader over the input with a sink that follows the calls it receives, and traps
 * on the first broken promise so that the fuzzer records the input.
 */
#include "tests/fuzz/photo_sink_check.h"

#include "saver/core/picture_budget.h"

namespace {
class CheckingSink : public PhotoSink {
public:
    void Begin(const DecodedPhoto& photo) override {
        // The width is widened before multiplying, so huge sizes cannot overflow int and slip
        // under the limit.
        if (m_begun || photo.width < 1 || photo.height < 1 || photo.channels != 3 ||
            static_cast<unsigned long long>(photo.width) * photo.height * 3 > kMaxPictureBytes)
            __builtin_trap();
        m_begun = true;
        m_photo = photo;
    }
    void AddRow(const BYTE* pixels) override {
        if (!m_begun || m_rows >= m_photo.height) __builtin_trap();
        // Summing touches each byte of the row, so a row that is too short becomes a bad read the
        // sanitizer can report.
        unsigned sum = 0;
        for (int i = 0; i < m_photo.width * 3; ++i) sum += pixels[i];
        m_checksum += sum;
        ++m_rows;
    }
    void Finished() const {
        if (!m_begun || m_rows != m_photo.height) __builtin_trap();
    }

private:
    bool m_begun = false;
    DecodedPhoto m_photo;
    int m_rows = 0;
    unsigned long long m_checksum = 0;
};
}

void CheckPhotoReader(const uint8_t* data, size_t size, PhotoReader reader) {
    CheckingSink sink;
    DecodedPhoto photo;
    std::string error;
    const DecodeRequest request = {{64, 48}, RGB(0, 0, 128)};
    if (reader(data, size, request, &photo, &sink, &error)) {
        sink.Finished();
        if (photo.orientation < 1 || photo.orientation > 8) __builtin_trap();
    } else if (error.empty()) {
        // A failure may leave rows undelivered, but it must say why.
        __builtin_trap();
    }
}
