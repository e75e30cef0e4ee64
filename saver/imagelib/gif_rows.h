#pragma once
#include <windows.h>

// Order in which a GIF image's lines fill the picture's rows (counted from the top).
// Interlaced images come in four passes: rows 0, 8, 16 ...; 4, 12 ...; 2, 6 ...; 1, 3 ...
// Once every row has had its line, Row() is -1 and further lines are dropped.
class GifRowOrder {
public:
    GifRowOrder(int height, bool interlaced) : m_height(height), m_interlaced(interlaced), m_row(height > 0 ? 0 : -1) {}
    int Row() const { return m_row; }
    void Advance();

private:
    int m_height;
    bool m_interlaced;
    int m_row;
    int m_step = 8;
    int m_pass = 0;
};

// BuildGifPalette fills 256-entry arrays from the colour table in force and returns the
// number of entries to attach. With a transparent index that entry becomes black, entries
// past the table white, and entry 255 white when no entry is white yet, so that the
// transparent draw finds pure black and pure white.
int BuildGifPalette(const BYTE* table, int count, int transparentIndex, BYTE reds[256], BYTE greens[256],
                    BYTE blues[256]);
