#include "saver/slideshow/picture_stage.h"

#include "saver/core/random.h"
#include "saver/imagelib/image.h"
#include "saver/imagelib/picture_resize.h"
#include "saver/slideshow/slideshow_timing.h"
#include "saver/transitions/effect_choice.h"

namespace {
// The picture's palette, or NULL when it has none.
HPALETTE PaletteOf(const CImage& image) {
    CPalette* palette = image.GetPalette();
    return palette ? static_cast<HPALETTE>(palette->GetSafeHandle()) : nullptr;
}
}  // namespace

PictureStage::PictureStage() = default;

PictureStage::~PictureStage() { Release(); }

void PictureStage::Open(HWND window, HBRUSH background, BOOL trueColour) {
    m_hWnd = window;
    m_hBackBrush = background;
    m_backBuffer.Create();
    m_bTrueColour = trueColour;
}

void PictureStage::SetArea(const RECT& client, int band, BOOL preview) {
    m_rcClient = client;
    m_prevWidth = client.right - client.left;
    m_prevHeight = client.bottom - client.top;
    m_prevX = 0;
    m_prevY = 0;
    m_bPreview = preview;
    m_rcClient.bottom -= band;
}

void PictureStage::Release() {
    m_pImage.reset();
    m_backBuffer.Release();
}

void PictureStage::SetEffect(int effect, BOOL automatic) {
    m_effect = effect;
    m_bAutoEffect = automatic;
}

BOOL PictureStage::Load(const CString& path, PictureSize maximum, BOOL stretch, int desktopHeight) {
    m_pImage = std::make_unique<CImage>(path, FORMAT_JPG, m_bTrueColour);
    m_imageWidth = m_pImage->GetWidth();
    m_imageHeight = m_pImage->GetHeight();
    if (m_imageWidth <= 0 || m_imageHeight <= 0) {
        m_pImage.reset();
        return FALSE;
    }
    PictureSize drawn = DrawnSize({m_imageWidth, m_imageHeight}, maximum, stretch);
    if (m_bPreview) drawn = PreviewSize(drawn, m_rcClient.bottom - m_rcClient.top, desktopHeight);
    // A photograph drawn at another size than its own is resized here, once, with a filter
    // made for photographs; every drawing then copies it as it is. A palette picture's
    // indices cannot be filtered: it is stretched as it is drawn.
    if (m_bTrueColour && (drawn.width != m_imageWidth || drawn.height != m_imageHeight))
        ResizeTrueColourPicture(*m_pImage->GetImpl(), drawn);
    m_drawWidth = drawn.width;
    m_drawHeight = drawn.height;
    PlacePicture();
    return TRUE;
}

void PictureStage::Forget() {
    m_pImage.reset();
    if (m_bPictureShown) {
        m_prevWidth = m_drawWidth;
        m_prevHeight = m_drawHeight;
        m_prevX = m_x;
        m_prevY = m_y;
        m_bPictureShown = FALSE;
    }
}

void PictureStage::PlacePicture() {
    const PicturePoint corner = CentredPosition(m_rcClient, {m_drawWidth, m_drawHeight});
    m_x = corner.x;
    m_y = corner.y;
}

void PictureStage::Draw(CDC* dc, BOOL animate) {
    if (!m_pImage) return;
    // A picture with a palette holds palette indices: both device contexts draw through its
    // palette, realized in the foreground, for as long as the drawing lasts. A 24-bit
    // picture selects none and draws its own colours.
    const HPALETTE palette = PaletteOf(*m_pImage);
    const ScopedSelectPalette screenPalette(*dc, palette, FALSE);
    if (palette) dc->RealizePalette();
    const ScopedSelectPalette memoryPalette(m_backBuffer.Dc(), palette, FALSE);
    if (palette) ::RealizePalette(m_backBuffer.Dc());
    m_backBuffer.Resize(*dc, m_drawWidth, m_drawHeight);
    if (m_backBuffer.Bitmap()) {
        CDC memory(m_backBuffer.Dc());
        m_pImage->StretchDraw(&memory, 0, 0, m_drawWidth, m_drawHeight, 0, 0, -1, -1);
        Reveal(dc, animate ? m_effect : 0);
    }
    if (m_bAutoEffect) m_effect = NextAutomaticEffect(m_effect);
}

BOOL PictureStage::MoveStep(int movement) {
    // Nothing to move before the first drawing has filled the back buffer.
    if (!m_bPictureShown || !m_backBuffer.Bitmap()) return FALSE;
    m_prevX = m_x;
    m_prevY = m_y;
    MovePicture(movement);
    RedrawMoved();
    return TRUE;
}

void PictureStage::MovePicture(int movement) {
    switch (MovementOf(movement)) {
    case MOVEMENT_FLOAT: {
        const int step = WholePixelsOfStep(m_floatStepIn96ths, &m_floatCarry);
        const FloatState next = FloatStep({{m_x, m_y}, m_dx, m_dy}, step, {m_drawWidth, m_drawHeight}, m_rcClient);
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

void PictureStage::RandomPosition() {
    const int r1 = NextRandom();
    const int r2 = NextRandom();
    const PicturePoint corner = RandomCorner(r1, r2, {m_drawWidth, m_drawHeight}, m_rcClient);
    m_x = corner.x;
    m_y = corner.y;
}

void PictureStage::RedrawMoved() {
    CClientDC dc(m_hWnd);
    const HPALETTE palette = m_pImage ? PaletteOf(*m_pImage) : nullptr;
    const ScopedSelectPalette memoryPalette(m_backBuffer.Dc(), palette, FALSE);
    if (palette) ::RealizePalette(m_backBuffer.Dc());
    dc.BitBlt(m_x, m_y, m_drawWidth, m_drawHeight, m_backBuffer.Dc(), 0, 0, SRCCOPY);
    const UncoveredStrips strips = StripsUncovered({m_prevX, m_prevY}, {m_x, m_y}, {m_drawWidth, m_drawHeight});
    dc.FillRect(&strips.first, m_hBackBrush);
    dc.FillRect(&strips.second, m_hBackBrush);
}

void PictureStage::Reveal(CDC* dc, int effect) {
    if (m_bPreview) effect = 0;
    if (dc == nullptr) return;
    const DcTransitionCanvas::Picture picture = {m_backBuffer.Dc(), m_x, m_y, m_drawWidth, m_drawHeight};
    m_transitions.Reveal(dc->GetSafeHdc(), picture, m_hBackBrush, effect);
}

void PictureStage::Erase(int effect, int band) {
    if (m_bPreview) effect = 0;
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    const EraseArea area = ChooseEraseArea(band, EraseArea{m_prevX, m_prevY, m_prevWidth, m_prevHeight}, client);
    m_transitions.Erase(m_hWnd, area, m_hBackBrush, effect);
}
