#include <gtest/gtest.h>

#include <string>

#include "saver/imagelib/image.h"
#include "tests/imagelib/reference_decoders.h"
#include "tests/support/show_window_fixture.h"

namespace {

// On a screen of 8 bits a pixel with a palette the photograph takes the path it always
// took: read as at most 128 colours of libjpeg's quantiser, its palette realised when it is
// drawn. (A grab of such a screen under Wine shows only a few of those colours, so the
// palettes are checked, not the grab's pixels.)
class PaletteScreen : public ShowWindowTest {};

TEST_F(PaletteScreen, APhotoIsReadAs128ColoursAndItsPaletteRealised) {
    {
        CClientDC screen(nullptr);
        ASSERT_EQ(::GetDeviceCaps(screen, BITSPIXEL), 8) << "not the palette display";
        ASSERT_NE(::GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE, 0);
    }
    const std::string pix = TestPicture("photo.pix");
    WriteSaverString("Files", pix + "|");
    WriteSaverString("Current File", pix);
    CShowWnd* window = CreateScreenSized();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Probe(window).m_bTrueColour);
    const CImage& picture = *Probe(window).m_pImage;
    EXPECT_EQ(picture.GetBitsPerPixel(), 8);
    ASSERT_NE(picture.GetPalette(), nullptr);

    const Bytes expected = QuantisedJpegColourMap(TestPictureJpeg("photo.pix"), 128);
    const int count = picture.GetPalette()->GetEntryCount();
    ASSERT_EQ(static_cast<size_t>(count) * 3, expected.size());
    EXPECT_LE(count, 128);
    PALETTEENTRY entries[256] = {};
    picture.GetPalette()->GetPaletteEntries(0, static_cast<UINT>(count), entries);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue),
                  RGB(expected[3 * i], expected[3 * i + 1], expected[3 * i + 2]))
            << "entry " << i;
    }

    // Drawn in the foreground, the picture's colours are in the system palette.
    CClientDC dc(window->m_hWnd);
    Probe(window).m_stage.Draw(&dc, FALSE);
    PALETTEENTRY system[256] = {};
    ASSERT_EQ(::GetSystemPaletteEntries(dc, 0, 256, system), 256u);
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        bool found = false;
        for (const PALETTEENTRY& s : system)
            found = found || (s.peRed == entries[i].peRed && s.peGreen == entries[i].peGreen && s.peBlue == entries[i].peBlue);
        if (!found) ++missing;
    }
    EXPECT_EQ(missing, 0);
}

}  // namespace
