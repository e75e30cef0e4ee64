#include "tools/photos/import/kept_record.h"

#include "framework/code_page_text.h"
#include "saver/core/line_fields.h"

namespace {
constexpr char kTitle[] = "pixtool import record 1\n";
constexpr char kPicture[] = "picture";
constexpr char kCrashed[] = "crashed";

constexpr unsigned long long kAny = ~0ull;

bool ParseLine(const std::string& line, KeptRecord* record) {
    const std::vector<std::string> f = SplitTabFields(line);
    unsigned long long n[7] = {};
    if (f[0] == kPicture && f.size() == 10) {
        const unsigned long long limits[7] = {kAny, kAny, kAny, kAny, 65535, 65535, 100};
        for (int i = 0; i < 7; ++i)
            if (!ParseDecimal(f[static_cast<size_t>(i) + 2], limits[i], &n[i])) return false;
        if (f[1].empty() || f[9].empty()) return false;
        KeptPicture picture;
        picture.name = f[1];
        picture.size = n[0];
        picture.modified = n[1];
        picture.record = ImportRecord{f[9], n[2], n[3], {static_cast<int>(n[4]), static_cast<int>(n[5])},
                                      static_cast<int>(n[6])};
        return record->pictures.emplace(FoldCase(f[1]), picture).second;
    }
    if (f[0] == kCrashed && f.size() == 4) {
        if (!ParseDecimal(f[1], kAny, &n[0]) || !ParseDecimal(f[2], kAny, &n[1]) || f[3].empty()) return false;
        record->crashed.push_back(CrashedPhoto{f[3], n[0], n[1]});
        return true;
    }
    return false;
}
}  // namespace

std::string FormatKeptRecord(const KeptRecord& record) {
    std::string text = kTitle;
    for (const auto& entry : record.pictures) {
        const KeptPicture& p = entry.second;
        const ImportRecord& r = p.record;
        text += std::string(kPicture) + "\t" + p.name + "\t" + std::to_string(p.size) + "\t" +
                std::to_string(p.modified) + "\t" + std::to_string(r.sourceSize) + "\t" +
                std::to_string(r.sourceModified) + "\t" + std::to_string(r.box.width) + "\t" +
                std::to_string(r.box.height) + "\t" + std::to_string(r.quality) + "\t" + r.sourcePath + "\n";
    }
    for (const CrashedPhoto& c : record.crashed)
        text += std::string(kCrashed) + "\t" + std::to_string(c.size) + "\t" + std::to_string(c.modified) + "\t" +
                c.path + "\n";
    return text;
}

bool ParseKeptRecord(const std::string& text, KeptRecord* record) {
    *record = KeptRecord();
    const std::string title = kTitle;
    if (text.compare(0, title.size(), title) != 0 || text.back() != '\n') return false;
    KeptRecord parsed;
    for (size_t start = title.size(); start < text.size();) {
        const size_t end = text.find('\n', start);
        if (!ParseLine(text.substr(start, end - start), &parsed)) return false;
        start = end + 1;
    }
    *record = std::move(parsed);
    return true;
}
