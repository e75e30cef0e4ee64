#include "saver/core/import_progress.h"

#include <cstdio>
#include <cstdlib>

#include "saver/core/line_fields.h"

namespace {
constexpr char kFound[] = "found";
constexpr char kPhoto[] = "photo";
constexpr char kFailure[] = "failure";
constexpr char kSummary[] = "summary";
// Counts of a run stay far below this; more digits are not a count this program wrote.
constexpr size_t kMaxDigits = 9;

bool AllDigits(const std::string& text) {
    if (text.empty()) return false;
    for (const char ch : text)
        if (ch < '0' || ch > '9') return false;
    return true;
}

bool Count(const std::string& text, int* value) {
    if (!AllDigits(text) || text.size() > kMaxDigits) return false;
    *value = std::atoi(text.c_str());
    return true;
}

// Whole and tenths as FormatImportProgress writes them ("12.5"), or whole seconds.
bool Seconds(const std::string& text, double* value) {
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    if (!AllDigits(whole) || whole.size() > kMaxDigits) return false;
    if (dot != std::string::npos && (!AllDigits(text.substr(dot + 1)) || text.size() - dot - 1 > kMaxDigits))
        return false;
    *value = std::strtod(text.c_str(), nullptr);
    return true;
}

std::string Tenths(double seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", seconds < 0 ? 0.0 : seconds);
    return text;
}
}  // namespace

bool ParseImportProgress(const std::string& line, ImportProgress* out) {
    std::string text = line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::vector<std::string> f = SplitTabFields(text);
    ImportProgress event;
    if (f[0] == kFound && f.size() == 3) {
        event.kind = ImportProgress::Kind::Found;
        if (!Count(f[1], &event.total) || !Count(f[2], &event.upToDate)) return false;
    } else if (f[0] == kPhoto && f.size() == 5) {
        event.kind = ImportProgress::Kind::Photo;
        if (!Count(f[1], &event.done) || !Count(f[2], &event.total) || event.done > event.total || f[3].empty())
            return false;
        event.path = f[3];
        event.text = f[4];
    } else if (f[0] == kFailure && f.size() == 3) {
        event.kind = ImportProgress::Kind::Failure;
        if (f[1].empty()) return false;
        event.path = f[1];
        event.text = f[2];
    } else if (f[0] == kSummary && f.size() == 7) {
        event.kind = ImportProgress::Kind::Summary;
        if (!Count(f[1], &event.made) || !Count(f[2], &event.upToDate) || !Count(f[3], &event.failed) ||
            !Count(f[4], &event.removed) || !Seconds(f[5], &event.seconds))
            return false;
        event.text = f[6];
    } else {
        return false;
    }
    *out = event;
    return true;
}

std::string FormatImportProgress(const ImportProgress& p) {
    const auto n = [](int value) { return std::to_string(value < 0 ? 0 : value); };
    switch (p.kind) {
    case ImportProgress::Kind::Found:
        return std::string(kFound) + "\t" + n(p.total) + "\t" + n(p.upToDate);
    case ImportProgress::Kind::Photo:
        return std::string(kPhoto) + "\t" + n(p.done) + "\t" + n(p.total) + "\t" + AsTabField(p.path) + "\t" +
               AsTabField(p.text);
    case ImportProgress::Kind::Failure:
        return std::string(kFailure) + "\t" + AsTabField(p.path) + "\t" + AsTabField(p.text);
    case ImportProgress::Kind::Summary:
        return std::string(kSummary) + "\t" + n(p.made) + "\t" + n(p.upToDate) + "\t" + n(p.failed) + "\t" +
               n(p.removed) + "\t" + Tenths(p.seconds) + "\t" + AsTabField(p.text);
    }
    return std::string();
}
