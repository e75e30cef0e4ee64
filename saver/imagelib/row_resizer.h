#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "saver/core/picture_geometry.h"

// Resizes a picture of 3-byte pixels (red, green, blue, or blue, green, red: each byte is
// filtered on its own) through a Mitchell filter (sharp, without the
// ringing of sharper filters; pixels past the edges repeat the edge) while its rows arrive
// one at a time, top row first. Only the few source rows the filter spans are kept, so a
// large decoded photo never has to be held whole; each result row is made as soon as its
// last source row has arrived. A side whose size is unchanged is not filtered.
class RowResizer {
public:
    // Result row y (0 = top) of target.width pixels lies at firstResultRow + y × resultStride
    // (a negative stride for rows stored bottom-up); the caller's rows are complete once all
    // source.height rows have been added.
    RowResizer(PictureSize source, PictureSize target, BYTE* firstResultRow, ptrdiff_t resultStride);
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
    BYTE* m_firstResultRow;
    ptrdiff_t m_resultStride;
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
