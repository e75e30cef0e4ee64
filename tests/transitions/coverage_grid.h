#pragma once
#include <algorithm>
#include <vector>

// Which pixels of a width × height field the steps of an effect touched.
class CoverageGrid {
public:
    CoverageGrid(int width, int height) : m_width(width), m_height(height), m_cells(size_t(width) * height) {}

    // Marks left..right-1, top..bottom-1, clipped to the field.
    void Mark(int left, int top, int right, int bottom) {
        for (int y = std::max(top, 0); y < std::min(bottom, m_height); ++y)
            for (int x = std::max(left, 0); x < std::min(right, m_width); ++x)
                m_cells[size_t(y) * m_width + x] = true;
    }
    bool At(int x, int y) const { return m_cells[size_t(y) * m_width + x]; }
    // Whether every pixel of left..right-1, top..bottom-1 is marked.
    bool Covers(int left, int top, int right, int bottom) const {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (!At(x, y))
                    return false;
        return true;
    }
    int MarkedCount() const { return static_cast<int>(std::count(m_cells.begin(), m_cells.end(), true)); }

private:
    int m_width;
    int m_height;
    std::vector<bool> m_cells;
};
