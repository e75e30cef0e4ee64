// The slideshow window's picture: loading, placing, drawing it through the back buffer
// and moving it.
#include "saver/core/picture_geometry.h"
#include "saver/core/picture_order.h"
#include "saver/core/random.h"
#include "saver/imagelib/image.h"
#include "saver/slideshow/show_wnd.h"
#include "saver/slideshow/slideshow_host.h"
#include "saver/slideshow/slideshow_timing.h"
#include "saver/transitions/effect_choice.h"

namespace {
// Title of the system's password dialog; the pointer stays visible while it is up.
constexpr char kPasswordDialogTitle[] = "Windows Screen Saver";

// The picture's palette, or NULL when it has none.
HPALETTE PaletteOf(const CImage& image) {
    CPalette* palette = image.GetPalette();
    return palette ? static_cast<HPALETTE>(palette->GetSafeHandle()) : nullptr;
}

// Hides the pointer, keeping the display count at -1 however often pictures load.
void HidePointer() {
    if (::ShowCursor(FALSE) < -1) ::ShowCursor(TRUE);
}
}  // namespace

BOOL CShowWnd::LoadPicture(const CString& path) {
    if (!m_hWnd || !::IsWindow(m_hWnd)) return FALSE;
    if (!m_bPreview && !::FindWindowA(nullptr, kPasswordDialogTitle)) HidePointer();
    // Only .pix pictures are shown, whatever else the library could read.
    if (!IsPictureFileName(path)) return FALSE;

    m_pImage = std::make_unique<CImage>(path, FORMAT_JPG);
    m_imageWidth = m_pImage->GetWidth();
    m_imageHeight = m_pImage->GetHeight();
    if (m_imageWidth <= 0 || m_imageHeight <= 0) {
        m_pImage.reset();
        return FALSE;
    }

    const SaverSettings& s = m_pApp->Settings();
    m_bStretch = s.Stretch;
    const RECT screen = ScreenRect();
    const PictureSize maximum =
        MaximumSize(ShareOfPrimary(s.MaxWidth, screen.right - screen.left, m_primarySize.cx),
                    ShareOfPrimary(s.MaxHeight, screen.bottom - screen.top, m_primarySize.cy), m_rcDesktop);
    PictureSize drawn = DrawnSize({m_imageWidth, m_imageHeight}, maximum, m_bStretch);
    if (m_bPreview)
        drawn = PreviewSize(drawn, m_rcClient.bottom - m_rcClient.top, m_rcDesktop.bottom - m_rcDesktop.top);
    m_drawWidth = drawn.width;
    m_drawHeight = drawn.height;
    PlacePicture();
    return TRUE;
}

void CShowWnd::PlacePicture() {
    const PicturePoint corner = CentredPosition(m_rcClient, {m_drawWidth, m_drawHeight});
    m_x = corner.x;
    m_y = corner.y;
}

BOOL CShowWnd::DrawPicture(CDC* dc, BOOL animate) {
    if (!m_pImage) return TRUE;
    // The picture's colours are palette indices: both device contexts draw through its
    // palette, realized in the foreground, for as long as the drawing lasts.
    const HPALETTE palette = PaletteOf(*m_pImage);
    const ScopedSelectPalette screenPalette(*dc, palette, FALSE);
    if (palette) dc->RealizePalette();
    const ScopedSelectPalette memoryPalette(m_backBuffer.Dc(), palette, FALSE);
    if (palette) ::RealizePalette(m_backBuffer.Dc());
    m_backBuffer.Resize(*dc, m_drawWidth, m_drawHeight);
    if (m_backBuffer.Bitmap()) {
        CDC memory(m_backBuffer.Dc());
        m_pImage->StretchDraw(&memory, 0, 0, m_drawWidth, m_drawHeight, 0, 0, -1, -1);
        RevealPicture(dc, animate ? m_effect : 0);
    }
    if (m_pApp->Settings().AutoTransitionEffect) m_effect = NextAutomaticEffect(m_effect);
    return TRUE;
}

BOOL CShowWnd::MoveStep() {
    // Nothing to move before the first drawing has filled the back buffer.
    if (!m_bPictureShown || !m_backBuffer.Bitmap()) return FALSE;
    m_prevX = m_x;
    m_prevY = m_y;
    MovePicture();
    RedrawMoved();
    return TRUE;
}

void CShowWnd::MovePicture() {
    switch (MovementOf(m_pApp->Settings().Movement)) {
    case MOVEMENT_FLOAT: {
        const FloatState next = FloatStep({{m_x, m_y}, m_dx, m_dy}, m_floatStep, {m_drawWidth, m_drawHeight}, m_rcClient);
        m_x = next.position.x;
        m_y = next.position.y;
        m_dx = next.dx;
        m_dy = next.dy;
        break;
    }
    case MOVEMENT_RANDOM:
        RandomPosition();
        break;
    case MOVEMENT_CENTERED:
        break;
    }
}

void CShowWnd::RandomPosition() {
    const int r1 = NextRandom();
    const int r2 = NextRandom();
    const PicturePoint corner = RandomCorner(r1, r2, {m_drawWidth, m_drawHeight}, m_rcClient);
    m_x = corner.x;
    m_y = corner.y;
}

void CShowWnd::RedrawMoved() {
    CClientDC dc(m_hWnd);
    const HPALETTE palette = m_pImage ? PaletteOf(*m_pImage) : nullptr;
    const ScopedSelectPalette memoryPalette(m_backBuffer.Dc(), palette, FALSE);
    if (palette) ::RealizePalette(m_backBuffer.Dc());
    dc.BitBlt(m_x, m_y, m_drawWidth, m_drawHeight, m_backBuffer.Dc(), 0, 0, SRCCOPY);
    const UncoveredStrips strips = StripsUncovered({m_prevX, m_prevY}, {m_x, m_y}, {m_drawWidth, m_drawHeight});
    dc.FillRect(&strips.first, m_backBrush);
    dc.FillRect(&strips.second, m_backBrush);
}
