#include "tools/photos/import/worker_protocol.h"

#include <vector>

#include "saver/core/line_fields.h"

namespace {
constexpr unsigned long long kAny = ~0ull;
constexpr unsigned long long kMaxJobs = 1024;
}  // namespace

std::string FormatWorkerSettings(const WorkerSettings& s) {
    return "settings\t" + std::to_string(s.box.width) + "\t" + std::to_string(s.box.height) + "\t" +
           std::to_string(s.quality) + "\t" + std::to_string(s.background) + "\t" + std::to_string(s.jobs) + "\t" +
           std::to_string(s.tileThreads) + "\t" + (s.backgroundPriority ? "1" : "0");
}

bool ParseWorkerSettings(const std::string& line, WorkerSettings* settings) {
    const std::vector<std::string> f = SplitTabFields(line);
    unsigned long long n[7];
    const unsigned long long limits[7] = {65535, 65535, 100, 0xFFFFFF, kMaxJobs, kMaxJobs, 1};
    if (f.size() != 8 || f[0] != "settings") return false;
    for (size_t i = 0; i < 7; ++i)
        if (!ParseDecimal(f[i + 1], limits[i], &n[i])) return false;
    if (n[0] == 0 || n[1] == 0 || n[2] == 0 || n[4] == 0) return false;
    *settings = WorkerSettings{{static_cast<int>(n[0]), static_cast<int>(n[1])}, static_cast<int>(n[2]),
                               static_cast<COLORREF>(n[3]), static_cast<int>(n[4]), static_cast<int>(n[5]), n[6] == 1};
    return true;
}

std::string FormatWorkerJob(const WorkerJob& job) {
    const ImportRecord& r = job.record;
    return "job\t" + std::to_string(job.index) + "\t" + std::to_string(r.sourceSize) + "\t" +
           std::to_string(r.sourceModified) + "\t" + std::to_string(r.box.width) + "\t" + std::to_string(r.box.height) +
           "\t" + std::to_string(r.quality) + "\t" + job.picturePath + "\t" + r.sourcePath;
}

bool ParseWorkerJob(const std::string& line, WorkerJob* job) {
    const std::vector<std::string> f = SplitTabFields(line);
    unsigned long long n[6];
    const unsigned long long limits[6] = {kAny, kAny, kAny, 65535, 65535, 100};
    if (f.size() != 9 || f[0] != "job" || f[7].empty() || f[8].empty()) return false;
    for (size_t i = 0; i < 6; ++i)
        if (!ParseDecimal(f[i + 1], limits[i], &n[i])) return false;
    job->index = static_cast<size_t>(n[0]);
    job->picturePath = f[7];
    job->record = ImportRecord{f[8], n[1], n[2], {static_cast<int>(n[3]), static_cast<int>(n[4])}, static_cast<int>(n[5])};
    return true;
}

std::string FormatWorkerReport(const WorkerReport& report) {
    const std::string index = std::to_string(report.index);
    switch (report.kind) {
    case WorkerReport::Kind::Start: return "start\t" + index;
    case WorkerReport::Kind::Notice: return "notice\t" + index + "\t" + AsTabField(report.text);
    case WorkerReport::Kind::Done:
        return "done\t" + index + "\t" + (report.outcome == PictureOutcome::Made ? "made" : "failed") + "\t" +
               AsTabField(report.text);
    }
    return std::string();
}

bool ParseWorkerReport(const std::string& line, WorkerReport* report) {
    const std::vector<std::string> f = SplitTabFields(line);
    unsigned long long index = 0;
    if (f.size() < 2 || !ParseDecimal(f[1], kAny, &index)) return false;
    WorkerReport parsed;
    parsed.index = static_cast<size_t>(index);
    if (f[0] == "start" && f.size() == 2) {
        parsed.kind = WorkerReport::Kind::Start;
    } else if (f[0] == "notice" && f.size() == 3) {
        parsed.kind = WorkerReport::Kind::Notice;
        parsed.text = f[2];
    } else if (f[0] == "done" && f.size() == 4 && (f[2] == "made" || f[2] == "failed")) {
        parsed.kind = WorkerReport::Kind::Done;
        parsed.outcome = f[2] == "made" ? PictureOutcome::Made : PictureOutcome::Failed;
        parsed.text = f[3];
    } else {
        return false;
    }
    *report = parsed;
    return true;
}
