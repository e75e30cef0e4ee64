#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/photos/heif/heif_transforms.h"

namespace {

std::string Be32(unsigned value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The size counts its own 4 bytes and the 4 of the type, so an `irot` with its one-byte body
// states 9.
std::string Box(const std::string& type, const std::string& body) { return Be32(unsigned(body.size() + 8)) + type + body; }

// A HEIF file's meta box: primary item 1, the given properties, associated with item 1
// (and one more, a thumbnail's turn, with item 2).
std::string HeifWith(const std::vector<std::string>& properties) {
    std::string ipco, primary;
    for (size_t i = 0; i < properties.size(); ++i) {
        ipco += properties[i];
        // Associations number the properties from 1, and the top bit marks one as essential: the
        // first is 0x81, the second 0x82.
        primary += char(0x80 | (i + 1));
    }
    // This turn belongs to item 2 alone. If it were applied to item 1 as well, a file without
    // other properties would read as 8 instead of 1.
    ipco += Box("irot", std::string(1, '\1'));
    // After version and flags come the entry count and, for each item, a two-byte id, a one-byte
    // count of associations and one byte for each of them.
    const std::string ipma = std::string(4, '\0') + Be32(2) + std::string("\0\1", 2) + char(primary.size()) + primary +
                             std::string("\0\2", 2) + char(1) + char(0x80 | (properties.size() + 1));
    const std::string meta = std::string(4, '\0') + Box("hdlr", std::string(24, '\0')) +
                             Box("pitm", std::string(4, '\0') + std::string("\0\1", 2)) +
                             Box("iprp", Box("ipco", ipco) + Box("ipma", ipma));
    return Box("ftyp", "heic" + std::string(4, '\0') + "mif1") + Box("meta", meta);
}

std::string Irot(int quarters) { return Box("irot", std::string(1, char(quarters))); }
std::string Imir(int axis) { return Box("imir", std::string(1, char(axis))); }

HeifTransforms Read(const std::string& file) {
    HeifTransforms transforms;
    EXPECT_TRUE(ReadHeifTransforms(reinterpret_cast<const BYTE*>(file.data()), file.size(), &transforms));
    return transforms;
}

TEST(HeifTransforms, TurnsAndMirrorsOfThePrimaryPictureAsExifOrientations) {
    const struct {
        // The order counts, as each step acts on the result of the one before: two single quarter
        // turns add up to a half turn, 3. The `ispe` in the last case changes nothing but takes
        // index 1, which moves the turn to index 2.
        std::vector<std::string> properties;
        int orientation;
    } cases[] = {
        {{}, 1},
        {{Irot(0)}, 1},
        {{Irot(1)}, 8},  // a quarter turn anticlockwise
        {{Irot(2)}, 3},
        {{Irot(3)}, 6},  // a phone held upright
        {{Imir(1)}, 2},  // left to right
        {{Imir(0)}, 4},  // top to bottom
        {{Irot(3), Imir(1)}, 5},
        {{Irot(1), Imir(1)}, 7},
        {{Irot(3), Imir(0)}, 7},
        {{Irot(1), Imir(0)}, 5},
        {{Irot(2), Imir(1)}, 4},
        {{Irot(1), Irot(1)}, 3},
        {{Box("ispe", std::string(12, '\0')), Irot(3)}, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orientation);
        const HeifTransforms transforms = Read(HeifWith(c.properties));
        EXPECT_EQ(transforms.orientation, c.orientation);
        EXPECT_FALSE(transforms.cropped);
    }
}

std::string Clap(unsigned width, unsigned height, int horizontal, int vertical) {
    // Four fractions, each a numerator and a denominator. The vertical offset is over 2, so -8
    // means 4 rows up; negative offsets are stored in two's complement.
    return Box("clap", Be32(width) + Be32(1) + Be32(height) + Be32(1) + Be32(unsigned(horizontal)) + Be32(1) +
                           Be32(unsigned(vertical)) + Be32(2));
}

TEST(HeifTransforms, CropsInsideThePicture) {
    const struct {
        std::string clap;
        // The offset moves the crop's centre from the picture's: 60×40 in 64×48 starts at (64 -
        // 60) / 2 = 2 and (48 - 40) / 2 = 4. Ten columns to the right it would end at 2 + 10 + 60
        // = 72, past 64, and the whole picture is kept.
        CropRect expected;
    } cases[] = {
        {Clap(60, 40, 0, 0), {2, 4, 60, 40}},       // centred in 64×48
        {Clap(60, 40, -2, -8), {0, 0, 60, 40}},     // moved to the top left corner (offsets in halves down)
        {Clap(64, 48, 0, 0), {0, 0, 64, 48}},
        {Clap(70, 40, 0, 0), {0, 0, 64, 48}},       // wider than the picture: no crop
        {Clap(60, 40, 10, 0), {0, 0, 64, 48}},      // past the right edge
        {Clap(0, 40, 0, 0), {0, 0, 64, 48}},
    };
    for (const auto& c : cases) {
        const HeifTransforms transforms = Read(HeifWith({c.clap, Irot(3)}));
        // True even where the crop turns out unusable: the flag tells that a `clap` was there, and
        // HeifCrop decides on its worth.
        EXPECT_TRUE(transforms.cropped);
        EXPECT_EQ(transforms.orientation, 6);
        // The size and the rectangle are those of the picture before the quarter turn, since the
        // `clap` is listed ahead of the `irot`.
        const CropRect crop = HeifCrop(transforms, 64, 48);
        EXPECT_EQ(crop.left, c.expected.left);
        EXPECT_EQ(crop.top, c.expected.top);
        EXPECT_EQ(crop.width, c.expected.width);
        EXPECT_EQ(crop.height, c.expected.height);
    }
}

TEST(HeifTransforms, DamagedBoxesAreReadNoFurtherThanTheBytes) {
    const std::string file = HeifWith({Irot(3), Imir(1)});
    for (size_t size = 0; size < file.size(); ++size) {
        const std::vector<BYTE> cut(file.begin(), file.begin() + size);
        HeifTransforms transforms;
        // The result is left open, but the orientation must be one of the eight even when reading
        // stops halfway.
        ReadHeifTransforms(cut.data(), cut.size(), &transforms);
        EXPECT_GE(transforms.orientation, 1);
        EXPECT_LE(transforms.orientation, 8);
    }
}

}  // namespace
