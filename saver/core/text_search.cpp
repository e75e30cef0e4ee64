#include "saver/core/text_search.h"

#include <array>
#include <vector>

namespace {

// Knuth-Morris-Pratt from `start`: every byte of the text is looked at a bounded number of
// times.
size_t FindLinear(const std::string& text, const std::string& pattern, size_t start) {
    const size_t m = pattern.size();
    std::vector<size_t> border(m, 0);
    for (size_t i = 1, k = 0; i < m; ++i) {
        while (k > 0 && pattern[i] != pattern[k]) k = border[k - 1];
        if (pattern[i] == pattern[k]) ++k;
        border[i] = k;
    }
    for (size_t i = start, k = 0; i < text.size(); ++i) {
        while (k > 0 && text[i] != pattern[k]) k = border[k - 1];
        if (text[i] == pattern[k]) ++k;
        if (k == m) return i + 1 - m;
    }
    return std::string::npos;
}

}  // namespace

size_t FindFirst(const std::string& text, const std::string& pattern) {
    const size_t n = text.size(), m = pattern.size();
    if (m == 0) return 0;
    if (m > n) return std::string::npos;
    // Horspool: after a mismatch, move by how far the window's last byte lies from the
    // pattern's end.
    std::array<size_t, 256> shift;
    shift.fill(m);
    for (size_t i = 0; i + 1 < m; ++i) shift[static_cast<unsigned char>(pattern[i])] = m - 1 - i;
    // Byte comparisons allowed before the linear scan takes over from the current window.
    size_t budget = 4 * (n + m);
    size_t at = 0;
    while (at <= n - m) {
        size_t matched = 0;
        while (matched < m && text[at + m - 1 - matched] == pattern[m - 1 - matched]) ++matched;
        if (matched == m) return at;
        if (matched + 1 > budget) return FindLinear(text, pattern, at);
        budget -= matched + 1;
        at += shift[static_cast<unsigned char>(text[at + m - 1])];
    }
    return std::string::npos;
}
