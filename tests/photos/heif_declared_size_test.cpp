#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/support/picture_fixtures.h"
#include "tests/support/wine_paths.h"
#include "tools/photos/heif/declared_picture_size.h"
#include "tools/photos/heif/heif_declared_size.h"

namespace {
Bytes PhonePhoto(const std::string& name) { return ReadFileBytes(SourcePath("tests/pixtool/phone_photos/" + name)); }

// `heif` with its `which`-th `ispe` box (from 0) declaring `width` × `height`.
Bytes WithIspe(Bytes heif, int which, unsigned width, unsigned height) {
    const std::string text(heif.begin(), heif.end());
    size_t ispe = text.find("ispe");
    // Resumes 4 bytes on, behind the name just found, or the same box would be found again.
    for (int i = 0; i < which && ispe != std::string::npos; ++i) ispe = text.find("ispe", ispe + 4);
    EXPECT_NE(ispe, std::string::npos);
    for (int i = 0; i < 4; ++i) {
        // The name is followed by 4 bytes of version and flags, so the width starts 8 bytes after
        // the name's first letter and the height 12. Both are big-endian: 200 is stored as 0, 0,
        // 0, 200.
        heif[ispe + 8 + i] = BYTE(width >> (24 - 8 * i));
        heif[ispe + 12 + i] = BYTE(height >> (24 - 8 * i));
    }
    return heif;
}

struct Declared {
    bool found;
    unsigned width, height;
};

Declared LargestDeclared(const Bytes& heif) {
    Declared declared{};
    declared.found = HeifLargestDeclaredSize(heif.data(), heif.size(), &declared.width, &declared.height);
    return declared;
}

TEST(HeifDeclaredSize, ThePicturesThatDecodingThePrimaryPictureDecodes) {
    const struct {
        // The largest is taken for each side on its own: 64×48 beside a box patched to 30×70 gives
        // 64×70, a size that neither box declares.
        const char* what;
        Bytes heif;
        unsigned width, height;
    } cases[] = {
        {"one coded picture", PhonePhoto("square.heic"), 64, 64},
        {"a grid, larger than its tiles", PhonePhoto("grid-turned.heic"), 128, 120},
        {"a grid of one tile, larger across and down", WithIspe(PhonePhoto("quadrants.heic"), 1, 30, 70), 64, 70},
        {"the alpha picture too", WithIspe(PhonePhoto("alpha.avif"), 1, 100, 90), 100, 90},
        // The thumbnail (the third and fourth boxes) is never decoded with the photo.
        {"not a thumbnail", WithIspe(WithIspe(PhonePhoto("with-thumbnail.heic"), 2, 200, 200), 3, 200, 200), 64, 64},
    };
    for (const auto& c : cases) {
        const Declared declared = LargestDeclared(c.heif);
        EXPECT_TRUE(declared.found) << c.what;
        EXPECT_EQ(declared.width, c.width) << c.what;
        EXPECT_EQ(declared.height, c.height) << c.what;
    }
}

// Every cut is read within its bytes (the native build's sanitizers see each read) and
// finds no size the whole file does not declare.
TEST(HeifDeclaredSize, CutFilesAreReadWithinTheirBytes) {
    const Bytes heif = PhonePhoto("grid-turned.heic");
    for (size_t size = 0; size < heif.size(); ++size) {
        const Bytes cut(heif.begin(), heif.begin() + size);
        const Declared declared = LargestDeclared(cut);
        // A cut may lose the boxes and find nothing; only a size that is found is held to the
        // whole file's 128×120.
        if (!declared.found) continue;
        EXPECT_LE(declared.width, 128u) << size;
        EXPECT_LE(declared.height, 120u) << size;
    }
}

TEST(DeclaredPictureSize, EachThreadDecodesWithinItsOwnDeclarationOthersWithinTheLargest) {
    unsigned width = 0, height = 0;
    EXPECT_FALSE(DeclaredPictureSize(&width, &height));
    const DeclaringPictureSize mine(true, 64, 48);
    ASSERT_TRUE(DeclaredPictureSize(&width, &height));
    EXPECT_EQ(width, 64u);
    EXPECT_EQ(height, 48u);
    std::thread other([] {
        const DeclaringPictureSize theirs(true, 32, 96);
        unsigned w = 0, h = 0;
        EXPECT_TRUE(DeclaredPictureSize(&w, &h));
        EXPECT_EQ(w, 32u);
        EXPECT_EQ(h, 96u);
        // A tile that libheif decodes on a thread of its own: the largest of both, side by side.
        std::thread tile([] {
            // This thread declares nothing itself, so it gets the larger of each side among the
            // living declarations: 64 from 64×48 and 96 from 32×96.
            unsigned tw = 0, th = 0;
            EXPECT_TRUE(DeclaredPictureSize(&tw, &th));
            EXPECT_EQ(tw, 64u);
            EXPECT_EQ(th, 96u);
        });
        tile.join();
    });
    other.join();
    std::thread undeclared([] {
        // `mine` is still alive with 64×48, yet the tile below must find no size: one photo of
        // unknown size lifts the limit for threads without a declaration, as the tile may belong
        // to it.
        const DeclaringPictureSize none(false, 0, 0);
        std::thread tile([] {
            unsigned tw = 0, th = 0;
            EXPECT_FALSE(DeclaredPictureSize(&tw, &th)) << "a photo without a declared size bounds no tile";
        });
        tile.join();
    });
    undeclared.join();
}
}  // namespace
