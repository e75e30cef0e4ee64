#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/photo_fixtures.h"
#include "tools/photos/metadata/icc_segments.h"

namespace {

// The spans point into the payloads and own nothing, so the segments must outlive their use. A
// temporary in the same call does, as it lives until the full expression ends.
std::vector<SegmentBytes> Spans(const std::vector<JpegSegment>& segments) {
    std::vector<SegmentBytes> spans;
    for (const JpegSegment& segment : segments)
        spans.push_back({reinterpret_cast<const BYTE*>(segment.payload.data()), segment.payload.size()});
    return spans;
}

std::vector<BYTE> Profile(size_t size) {
    std::vector<BYTE> profile(size);
    // i * 7 alone would repeat every 256 bytes. The i / 251 term shifts later blocks, so byte 0 is
    // 0 but byte 256 is 1, and a misplaced chunk shows.
    for (size_t i = 0; i < size; ++i) profile[i] = static_cast<BYTE>(i * 7 + i / 251);
    return profile;
}

TEST(IccSegments, JoinsChunksInSequenceOrderWhateverTheirFileOrder) {
    const std::vector<BYTE> profile = Profile(1000);
    std::vector<JpegSegment> segments = IccSegments(profile, 300);
    // 1000 bytes at 300 a chunk make 300, 300, 300 and 100.
    ASSERT_EQ(segments.size(), 4u);
    std::reverse(segments.begin(), segments.end());
    segments.insert(segments.begin() + 1, JpegSegment{0xE2, "some other APP2 data"});
    std::vector<BYTE> joined;
    EXPECT_TRUE(AssembleIccProfile(Spans(segments), &joined));
    EXPECT_EQ(joined, profile);
}

TEST(IccSegments, NoChunksIsNoProfile) {
    // Filled beforehand, so that an empty vector afterwards proves the call cleared it.
    std::vector<BYTE> joined(3, 1);
    EXPECT_TRUE(AssembleIccProfile(Spans({{0xE2, "FPXR data"}}), &joined));
    EXPECT_TRUE(joined.empty());
}

TEST(IccSegments, InconsistentChunksAreRefused) {
    const std::vector<JpegSegment> good = IccSegments(Profile(900), 300);
    // A chunk starts with the 12 bytes of "ICC_PROFILE" and its zero, so payload byte 12 is the
    // sequence number, counted from 1, and byte 13 the chunk count. Here 900 bytes make three
    // chunks, which puts number 4 past the end.
    const auto changed = [&](size_t index, size_t at, char value) {
        std::vector<JpegSegment> segments = good;
        segments[index].payload[at] = value;
        return segments;
    };
    std::vector<JpegSegment> missing = good;
    missing.erase(missing.begin() + 1);
    std::vector<JpegSegment> repeated = good;
    repeated.push_back(good[0]);
    const struct {
        const char* what;
        std::vector<JpegSegment> segments;
    } cases[] = {
        {"a chunk missing", missing},
        {"a chunk twice", repeated},
        {"sequence number 0", changed(0, 12, 0)},
        {"sequence number past the count", changed(2, 12, 4)},
        {"counts disagree", changed(1, 13, 5)},
        {"count 0", changed(0, 13, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> joined(3, 1);
        EXPECT_FALSE(AssembleIccProfile(Spans(c.segments), &joined));
        EXPECT_TRUE(joined.empty());
    }
}

TEST(IccSegments, AProfileLargerThanTheCapIsRefused) {
    std::vector<BYTE> joined;
    EXPECT_TRUE(AssembleIccProfile(Spans(IccSegments(Profile(kMaxIccProfileBytes), 65519)), &joined));
    EXPECT_EQ(joined.size(), kMaxIccProfileBytes);
    // The cap itself is still accepted, and one byte more is refused.
    EXPECT_FALSE(AssembleIccProfile(Spans(IccSegments(Profile(kMaxIccProfileBytes + 1), 65519)), &joined));
}

}  // namespace
