/*
 * Works out which row each decoded GIF line belongs to and turns a GIF colour table into separate
 * red, green and blue arrays. The row becomes -1 after the last line and stays there.
 */
#include "saver/imagelib/gif_rows.h"

void GifRowOrder::Advance() {
    if (m_row < 0) return;
    if (!m_interlaced) {
        if (++m_row >= m_height) m_row = -1;
        return;
    }
    m_row += m_step;
    // A loop, since low pictures have empty passes. From row 0 with step 8 and pass 0, a height of
    // 10 gives 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
    while (m_row >= m_height && m_pass < 3) {
        if (m_pass > 0) m_step /= 2;
        ++m_pass;
        m_row = m_step / 2;
    }
    if (m_row >= m_height) m_row = -1;
}

int BuildGifPalette(const BYTE* table, int count, int transparentIndex, BYTE reds[256], BYTE greens[256],
                    BYTE blues[256]) {
    bool hasWhite = false;
    for (int i = 0; i < count; ++i) {
        reds[i] = table[3 * i];
        greens[i] = table[3 * i + 1];
        blues[i] = table[3 * i + 2];
        if (reds[i] == 255 && greens[i] == 255 && blues[i] == 255) hasWhite = true;
    }
    if (transparentIndex < 0) return count;
    reds[transparentIndex] = greens[transparentIndex] = blues[transparentIndex] = 0;
    if (count < 256) {
        // Pads to a full palette: 16 colours with transparent index 3 give black at 3, white from
        // 16 to 255 and a count of 256.
        for (int i = count; i < 256; ++i) reds[i] = greens[i] = blues[i] = 255;
        hasWhite = true;
    }
    if (!hasWhite) reds[255] = greens[255] = blues[255] = 255;
    return 256;
}
