#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "saver/core/picture_geometry.h"
#include "tools/photos/pixels/rgb_picture.h"

// Resizes a picture of red, green, blue bytes through a Mitchell filter (sharp, without the
// ringing of sharper filters; pixels past the edges repeat the edge) while its rows arrive
// one at a time, top row first. Only the few source rows the filter spans are kept, so a
// large decoded photo never has to be held whole; each result row is made as soon as its
// last source row has arrived. A side whose size is unchanged is not filtered.
class RowResizer {
public:
    // `result` is sized to `target` here (its buffer is kept when large enough) and is
    // complete once all source.height rows have been added.
    RowResizer(PictureSize source, PictureSize target, RgbPicture* result);
    RowResizer(const RowResizer&) = delete;
    RowResizer& operator=(const RowResizer&) = delete;

    // The next source row: source.width pixels of 3 bytes. Rows past source.height are
    // ignored.
    void AddRow(const BYTE* rgb);

private:
    // For each result pixel along one side: the first source pixel it is made from and the
    // weights (summing to 1 in fixed point) of that pixel and the following ones.
    struct Taps {
        std::vector<int> first;
        std::vector<int> count;
        std::vector<int16_t> weights;  // `stride` a result pixel, 0 past `count`
        int stride = 0;
    };
    static Taps MakeTaps(int sourceSize, int targetSize);
    void MakeResultRow(int y);
    void FilterColumns(int y);     // into m_planes
    void FilterRow(BYTE* target);  // from m_planes

    PictureSize m_source;
    PictureSize m_target;
    RgbPicture* m_result;
    Taps m_columns;
    Taps m_rows;
    std::vector<BYTE> m_window;       // the source rows the next result rows need, by row % m_windowRows
    int m_windowRows = 0;
    std::vector<int32_t> m_columnSums;  // one result row filtered down the columns, before across
    std::vector<int16_t> m_planes;      // the same, one plane a channel
    size_t m_planeLength = 0;
    int m_added = 0;
    int m_nextResultRow = 0;
};
