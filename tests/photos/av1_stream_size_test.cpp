#include <gtest/gtest.h>

#include <vector>

#include "tests/support/av1_obus.h"
#include "tools/photos/heif/av1_stream_size.h"

namespace {
constexpr int kSequenceHeader = 1, kTemporalDelimiter = 2, kFrame = 6;

std::vector<BYTE> Joined(std::initializer_list<std::vector<BYTE>> parts) {
    std::vector<BYTE> joined;
    for (const std::vector<BYTE>& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// A full sequence header as video encoders write it: timing and decoder model information
// (its ticks a picture a number of `uvlcZeros` leading zeros) and two operating points, one
// of a level high enough to carry a tier bit.
std::vector<BYTE> FullSequenceHeader(unsigned width, unsigned height, int uvlcZeros) {
    Av1Bits bits;
    bits.Put(3, 0);
    bits.Put(1, 0);
    bits.Put(1, 0);                  // not the short header
    bits.Put(1, 1);                  // timing information:
    bits.Put(32, 1001);              //   ticks
    bits.Put(32, 30000);             //   time scale
    bits.Put(1, 1);                  //   equal picture interval, its uvlc: the zeros, a 1,
    for (int zeros = uvlcZeros; zeros > 0; zeros -= 8) bits.Put(zeros < 8 ? zeros : 8, 0);
    bits.Put(1, 1);
    if (uvlcZeros < 32) bits.Put(uvlcZeros, 1);  //   then as many bits below 32 zeros
    bits.Put(1, 1);                  // decoder model information:
    bits.Put(5, 9);                  //   buffer delay of 10 bits
    bits.Put(32, 1);                 //   decoding tick
    bits.Put(10, 0);                 //   removal and presentation time lengths
    bits.Put(1, 1);                  // initial display delay present
    bits.Put(5, 1);                  // two operating points:
    bits.Put(12, 0x101);             //   the first's layers,
    bits.Put(5, 12);                 //   level above 7
    bits.Put(1, 1);                  //   and its tier
    bits.Put(1, 1);                  //   decoder model: 
    bits.Put(21, 0x1FFFFF);          //     two buffer delays and the low delay flag
    bits.Put(1, 1);                  //   initial display delay
    bits.Put(4, 3);
    bits.Put(12, 0x103);             //   the second, level 5, no model, no delay
    bits.Put(5, 5);
    bits.Put(1, 0);
    bits.Put(1, 0);
    bits.Put(4, 15);                 // the sizes in 16 bits
    bits.Put(4, 15);
    bits.Put(16, width - 1);
    bits.Put(16, height - 1);
    return bits.Payload();
}

TEST(Av1StreamSize, LargestPictureTheSequenceHeadersAllow) {
    const std::vector<BYTE> frame = Av1Obu(kFrame, {0x10, 0x20, 0x30});
    const struct {
        const char* what;
        std::vector<BYTE> stream;
        unsigned width, height;
    } cases[] = {
        {"a photo's short header", Joined({Av1Obu(kTemporalDelimiter, {}), Av1Obu(kSequenceHeader, ReducedSequenceHeader(4032, 3024, 12)), frame}), 4032, 3024},
        {"the largest sizes", Av1Obu(kSequenceHeader, ReducedSequenceHeader(65536, 65536, 16)), 65536, 65536},
        {"a video's full header", Joined({Av1Obu(kSequenceHeader, FullSequenceHeader(1920, 1080, 2)), frame}), 1920, 1080},
        {"the largest uvlc", Av1Obu(kSequenceHeader, FullSequenceHeader(1280, 720, 31)), 1280, 720},
        {"a uvlc past 32 bits", Av1Obu(kSequenceHeader, FullSequenceHeader(720, 576, 40)), 720, 576},
        {"with an extension byte", Av1Obu(kSequenceHeader, ReducedSequenceHeader(64, 48, 7), true, true), 64, 48},
        {"the last OBU without its size", Joined({frame, Av1Obu(kSequenceHeader, ReducedSequenceHeader(640, 8, 10), false)}), 640, 8},
        {"the larger side of two headers", Joined({Av1Obu(kSequenceHeader, ReducedSequenceHeader(64, 4800, 13)), Av1Obu(kSequenceHeader, ReducedSequenceHeader(6400, 48, 13))}), 6400, 4800},
        {"no header", Joined({Av1Obu(kTemporalDelimiter, {}), frame}), 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const auto& c : cases) {
        unsigned width = 1, height = 1;
        ASSERT_TRUE(Av1StreamPictureSize(c.stream.data(), c.stream.size(), &width, &height)) << c.what;
        EXPECT_EQ(width, c.width) << c.what;
        EXPECT_EQ(height, c.height) << c.what;
    }
}

TEST(Av1StreamSize, StreamsCutShortAreRefused) {
    const std::vector<BYTE> header = Av1Obu(kSequenceHeader, ReducedSequenceHeader(4032, 3024, 12));
    std::vector<BYTE> longerThanTheData = header;
    longerThanTheData[1] += 1;
    const std::vector<BYTE> endlessSize = {kSequenceHeader << 3 | 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    const struct {
        const char* what;
        std::vector<BYTE> stream;
    } cases[] = {
        {"an OBU longer than the data", longerThanTheData},
        {"a size that never ends", endlessSize},
        {"a header cut within the sizes", Av1Obu(kSequenceHeader, {header[2], header[3]})},
        {"an extension byte missing", {kSequenceHeader << 3 | 4}},
        {"a size field missing", {kFrame << 3 | 2}},
    };
    for (const auto& c : cases) {
        unsigned width = 0, height = 0;
        EXPECT_FALSE(Av1StreamPictureSize(c.stream.data(), c.stream.size(), &width, &height)) << c.what;
    }
    // Every shorter piece of a whole stream is read within its bounds.
    for (size_t size = 0; size < header.size(); ++size) {
        unsigned width = 0, height = 0;
        Av1StreamPictureSize(header.data(), size, &width, &height);
    }
}
}
