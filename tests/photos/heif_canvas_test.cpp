#include <gtest/gtest.h>

#include "tests/support/picture_fixtures.h"
#include "tests/support/wine_paths.h"
#include "tools/photos/heif/heif_canvas.h"

namespace {

TEST(HeifCanvas, TheLargestCanvasOfAGridOrOverlayAsItsDataStatesIt) {
    const struct {
        const char* file;
        bool derived;
        unsigned width, height;
    } cases[] = {
        // Made by tests/pixtool/phone_photos/make-fixtures: 2×2 tiles of 64×64 cut to 128×120.
        {"tests/pixtool/phone_photos/grid-turned.heic", true, 128, 120},
        // heif-enc stores this 64×48 photo as a grid of one tile; the AVIF one as itself.
        {"tests/pixtool/phone_photos/quadrants.heic", true, 64, 48},
        {"tests/pixtool/phone_photos/quadrants.avif", false, 0, 0},
        // Found by fuzzing: an overlay of 923 bytes that declares 48×65344 and lays its
        // pictures out on a canvas of 28009×24934, for whose planes libheif took 698 MB.
        {"tests/fuzz/corpus/heif/regress-overlay-canvas-past-the-budget", true, 28009, 24934},
        // Found by fuzzing: a grid of 557 bytes whose tile is an overlay on a canvas of
        // 35320×16890, for whose planes libheif took 1.8 GB.
        {"tests/fuzz/corpus/heif/regress-overlay-tile-canvas-past-the-budget", true, 35320, 16890},
    };
    for (const auto& c : cases) {
        const Bytes file = ReadFileBytes(SourcePath(c.file));
        unsigned width = 0, height = 0;
        ASSERT_EQ(HeifDerivedCanvas(file.data(), file.size(), &width, &height), c.derived) << c.file;
        EXPECT_EQ(width, c.width) << c.file;
        EXPECT_EQ(height, c.height) << c.file;
    }
}

TEST(HeifCanvas, EveryCutOfAGridFileIsReadWithinItsBytes) {
    const Bytes file = ReadFileBytes(SourcePath("tests/pixtool/phone_photos/grid-turned.heic"));
    for (size_t size = 0; size < file.size(); ++size) {
        unsigned width = 0, height = 0;
        HeifDerivedCanvas(file.data(), size, &width, &height);
    }
}
}
