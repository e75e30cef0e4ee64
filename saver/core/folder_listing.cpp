#include "saver/core/folder_listing.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "saver/core/picture_order.h"

namespace {
constexpr char kTitle[] = "pix folder listing 1";

// Reads the "|"-ended pieces of a text one by one.
class Pieces {
public:
    explicit Pieces(const std::string& text) : m_text(text) {}
    bool Next(std::string* piece) {
        const size_t bar = m_text.find('|', m_at);
        if (bar == std::string::npos) return false;
        *piece = m_text.substr(m_at, bar - m_at);
        m_at = bar + 1;
        return true;
    }
    bool Number(uint64_t* value, uint64_t largest) {
        std::string piece;
        if (!Next(&piece) || piece.empty() || piece.size() > 16 ||
            piece.find_first_not_of("0123456789abcdef") != std::string::npos)
            return false;
        *value = std::strtoull(piece.c_str(), nullptr, 16);
        return *value <= largest;
    }
    bool AtEnd() const { return m_at == m_text.size(); }
    size_t Left() const { return m_text.size() - m_at; }

private:
    const std::string& m_text;
    size_t m_at = 0;
};

void AppendNumber(std::string& text, uint64_t value) {
    char digits[24];
    std::snprintf(digits, sizeof(digits), "%llx|", static_cast<unsigned long long>(value));
    text += digits;
}
}  // namespace

CString FormatFolderListing(const FolderListing& listing) {
    std::string text = std::string(kTitle) + "|";
    AppendNumber(text, listing.locale);
    AppendNumber(text, listing.lastWrite);
    text += listing.directory.str() + "|";
    AppendNumber(text, listing.entries.size());
    for (const CString& entry : listing.entries) text += entry.str() + "|";
    AppendNumber(text, listing.sorted.size());
    for (const int picture : listing.sorted) AppendNumber(text, static_cast<uint64_t>(picture));
    return CString(text);
}

BOOL ParseFolderListing(const CString& text, FolderListing* listing) {
    Pieces pieces(text.str());
    std::string piece;
    uint64_t locale = 0, count = 0;
    if (!pieces.Next(&piece) || piece != kTitle) return FALSE;
    if (!pieces.Number(&locale, UINT32_MAX) || !pieces.Number(&listing->lastWrite, UINT64_MAX)) return FALSE;
    if (!pieces.Next(&piece)) return FALSE;
    listing->locale = static_cast<uint32_t>(locale);
    listing->directory = CString(piece);
    // Every entry takes at least its separator: a count beyond that is a lie.
    if (!pieces.Number(&count, pieces.Left())) return FALSE;
    listing->entries.clear();
    listing->entries.reserve(static_cast<size_t>(count));
    int pictures = 0;
    for (uint64_t i = 0; i < count; ++i) {
        if (!pieces.Next(&piece)) return FALSE;
        listing->entries.push_back(CString(piece));
        if (IsPictureFileName(listing->entries.back())) ++pictures;
    }
    if (!pieces.Number(&count, static_cast<uint64_t>(pictures))) return FALSE;
    if (count != 0 && count != static_cast<uint64_t>(pictures)) return FALSE;
    listing->sorted.assign(static_cast<size_t>(count), 0);
    std::vector<bool> seen(static_cast<size_t>(count), false);
    for (int& picture : listing->sorted) {
        uint64_t index = 0;
        if (!pieces.Number(&index, count - 1) || seen[static_cast<size_t>(index)]) return FALSE;
        seen[static_cast<size_t>(index)] = true;
        picture = static_cast<int>(index);
    }
    return pieces.AtEnd() ? TRUE : FALSE;
}
