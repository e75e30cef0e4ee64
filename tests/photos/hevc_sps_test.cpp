#include <gtest/gtest.h>

#include <vector>

#include "tools/photos/heif/hevc_sps.h"

namespace {

// Writes an SPS NAL unit bit by bit, with the emulation prevention bytes an encoder inserts.
class SpsWriter {
public:
    void Bits(int count, unsigned value) {
        for (int i = count - 1; i >= 0; --i) m_bits.push_back((value >> i) & 1);
    }
    // Exp-Golomb code: as many zeros as value + 1 has bits after its first, then value + 1 itself.
    // 0 becomes a single 1; 64 becomes six zeros and 1000001. value + 1 has to stay below 2^31, or
    // the loop would shift by the full width of the type.
    void Golomb(unsigned value) {
        int length = 0;
        while ((value + 1) >> (length + 1)) ++length;
        Bits(length, 0);
        Bits(length + 1, value + 1);
    }
    std::vector<BYTE> Nal() {
        // The stop bit and the padding go into m_bits itself, so a writer gives one unit and is
        // then used up.
        Bits(1, 1);  // the stop bit
        while (m_bits.size() % 8) m_bits.push_back(0);
        std::vector<BYTE> nal = {33 << 1, 1};
        int zeros = 0;
        for (size_t i = 0; i < m_bits.size(); i += 8) {
            BYTE byte = 0;
            for (int b = 0; b < 8; ++b) byte = static_cast<BYTE>(byte << 1 | m_bits[i + b]);
            // Two zero bytes followed by a byte of 0 to 3 could pass for a start code, so a 3 is
            // put between them. The count restarts there and the byte itself is counted below:
            // four zero bytes become 0, 0, 3, 0, 0.
            if (zeros >= 2 && byte <= 3) {
                nal.push_back(3);
                zeros = 0;
            }
            nal.push_back(byte);
            zeros = byte == 0 ? zeros + 1 : 0;
        }
        return nal;
    }

private:
    std::vector<int> m_bits;
};

// Offsets of the conformance window: left, right, top, bottom, in chroma samples.
struct Window {
    unsigned offsets[4];
};

std::vector<BYTE> Sps(unsigned width, unsigned height, unsigned subLayers, unsigned chroma,
                      const Window* window = nullptr) {
    SpsWriter sps;
    sps.Bits(4, 0);
    sps.Bits(3, subLayers);
    sps.Bits(1, 1);
    sps.Bits(24, 0x010000);  // profile space, tier, Main profile, then compatibility flags...
    sps.Bits(24, 0);
    sps.Bits(24, 0);
    sps.Bits(16, 0);
    sps.Bits(8, 90);  // level 3
    // The first sub-layer carries profile and level and the others a level alone, which the loop
    // further down has to match.
    for (unsigned i = 0; i < subLayers; ++i) sps.Bits(2, i == 0 ? 3 : 1);  // profile and level, or level only
    // Fills the flags up to eight pairs: two sub-layers use 4 bits and leave 12. Without
    // sub-layers there are neither flags nor filling.
    if (subLayers > 0) sps.Bits(2 * (8 - subLayers), 0);
    for (unsigned i = 0; i < subLayers; ++i) {
        if (i == 0) {
            sps.Bits(24, 0x010000);
            sps.Bits(24, 0);
            sps.Bits(24, 0);
            sps.Bits(16, 0);
        }
        sps.Bits(8, 60);
    }
    sps.Golomb(0);
    sps.Golomb(chroma);
    // Only 4:4:4 has this extra bit, the flag for separately coded colour planes.
    if (chroma == 3) sps.Bits(1, 0);
    sps.Golomb(width);
    sps.Golomb(height);
    sps.Bits(1, window ? 1 : 0);
    if (window)
        for (unsigned offset : window->offsets) sps.Golomb(offset);
    sps.Bits(4, 0);  // what follows
    return sps.Nal();
}

TEST(HevcSps, PictureSizeOfSequenceParameterSets) {
    const struct {
        unsigned width, height, subLayers, chroma;
    } cases[] = {{64, 48, 0, 1}, {4032, 3024, 0, 1}, {512, 512, 2, 1}, {100000, 80000, 0, 3}, {1, 1, 7, 0}};
    for (const auto& c : cases) {
        const std::vector<BYTE> nal = Sps(c.width, c.height, c.subLayers, c.chroma);
        HevcPictureSizes sizes;
        ASSERT_TRUE(HevcSpsPictureSizes(nal.data(), nal.size(), &sizes)) << c.width;
        EXPECT_EQ(sizes.width, c.width);
        EXPECT_EQ(sizes.height, c.height);
        EXPECT_EQ(sizes.shownWidth, c.width);
        EXPECT_EQ(sizes.shownHeight, c.height);
    }
}

TEST(HevcSps, TheConformanceWindowCutsTheShownPictureInChromaSamples) {
    const struct {
        unsigned chroma;
        Window window;
        // The offsets of a direction are added and multiplied by the chroma step: 4:2:2 with 1 and
        // 1 across shows 4032 - 2 * 2 = 4028 columns.
        unsigned shownWidth, shownHeight;
    } cases[] = {
        {1, {{0, 4, 0, 4}}, 4024, 3016},  // 4:2:0: two luma samples a step each way
        {2, {{1, 1, 2, 0}}, 4028, 3022},  // 4:2:2: two across, one down
        {3, {{3, 0, 0, 5}}, 4029, 3019},  // 4:4:4
        {0, {{0, 7, 1, 0}}, 4025, 3023},  // grey
    };
    for (const auto& c : cases) {
        const std::vector<BYTE> nal = Sps(4032, 3024, 0, c.chroma, &c.window);
        HevcPictureSizes sizes;
        ASSERT_TRUE(HevcSpsPictureSizes(nal.data(), nal.size(), &sizes)) << c.chroma;
        EXPECT_EQ(sizes.width, 4032u);
        EXPECT_EQ(sizes.height, 3024u);
        EXPECT_EQ(sizes.shownWidth, c.shownWidth) << c.chroma;
        EXPECT_EQ(sizes.shownHeight, c.shownHeight) << c.chroma;
    }
    // A window that leaves nothing, or whose offsets, added up in 32 bits, would wrap
    // around to 4 luma samples.
    const Window nothing = {{1000, 1016, 0, 0}}, wrapping = {{0x40000001, 0x40000001, 0, 0}};
    // The first window takes 2 * (1000 + 1016) = 4032 columns, the full width. The second takes 2
    // * 0x80000002 = 0x100000004, of which 32 bits would keep just the 4.
    for (const Window* window : {&nothing, &wrapping}) {
        const std::vector<BYTE> nal = Sps(4032, 3024, 0, 1, window);
        HevcPictureSizes sizes;
        EXPECT_FALSE(HevcSpsPictureSizes(nal.data(), nal.size(), &sizes));
    }
}

TEST(HevcSps, OtherUnitsAndCutUnitsTellNoSize) {
    std::vector<BYTE> nal = Sps(4032, 3024, 1, 1);
    HevcPictureSizes sizes;
    // Behind the height come the window flag, four bits, the stop bit and up to seven of padding,
    // 13 bits at most. The cuts lack three bytes or more and so always reach into the height.
    for (size_t size = 0; size + 2 < nal.size(); ++size)
        EXPECT_FALSE(HevcSpsPictureSizes(nal.data(), size, &sizes)) << size;
    // The unit is whole again and differs in its type alone, so the refusal must come from the
    // header.
    nal[0] = 34 << 1;  // a picture parameter set
    EXPECT_FALSE(HevcSpsPictureSizes(nal.data(), nal.size(), &sizes));
}

}  // namespace
