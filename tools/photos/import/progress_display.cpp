#include "tools/photos/import/progress_display.h"

#include <cstdio>

#include "framework/code_page_text.h"
#include "saver/core/import_progress.h"

namespace {
// Room for the status line in a standard 80-column console without wrapping.
constexpr size_t kStatusWidth = 79;
// Output is pushed out at most this often (and at the last picture): each write to a console
// or a device costs a good part of a millisecond under Wine, more than an up-to-date picture.
constexpr ULONGLONG kShowEveryMs = 100;

bool IsConsole(DWORD standardHandle) {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(standardHandle), &mode) != FALSE;
}

std::string NameOfPath(const std::string& path) {
    const size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* OutcomeWord(PictureOutcome outcome) {
    switch (outcome) {
    case PictureOutcome::Made: return "made";
    case PictureOutcome::UpToDate: return "up to date";
    default: return "failed";
    }
}
}

ProgressDisplay::ProgressDisplay(Form form)
    : m_form(form), m_total(0), m_start(::GetTickCount64()),
      m_console(form == Form::People && IsConsole(STD_OUTPUT_HANDLE)) {
    // The C library takes a device such as NUL for a terminal and writes it line by line;
    // the lines are pushed out on time all the same.
    if (!m_console) std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
}

double ProgressDisplay::Seconds() const { return static_cast<double>(::GetTickCount64() - m_start) / 1000.0; }

void ProgressDisplay::ClearStatus() {
    if (m_statusLength == 0) return;
    std::printf("\r%*s\r", static_cast<int>(m_statusLength), "");
    m_statusLength = 0;
}

void ProgressDisplay::Line(const std::string& line, bool now) {
    std::printf("%s\n", line.c_str());
    if (now) std::fflush(stdout);
}

void ProgressDisplay::Found(int toMake, int upToDate) {
    m_linesTotal = toMake;
    if (m_form != Form::Lines) return;
    ImportProgress event;
    event.kind = ImportProgress::Kind::Found;
    event.total = toMake;
    event.upToDate = upToDate;
    Line(FormatImportProgress(event), true);
}

void ProgressDisplay::PictureDone(const std::string& sourcePath, const std::string& pictureName,
                                  PictureOutcome outcome) {
    ++m_done;
    if (outcome == PictureOutcome::Made) ++m_made;
    else if (outcome == PictureOutcome::UpToDate) ++m_upToDate;
    else ++m_failed;
    const ULONGLONG now = ::GetTickCount64();
    const bool due = m_done == m_total || now - m_shown >= kShowEveryMs;
    if (due) m_shown = now;
    if (m_form == Form::Lines) {
        if (outcome == PictureOutcome::UpToDate) return;
        ImportProgress event;
        event.kind = ImportProgress::Kind::Photo;
        event.done = ++m_linesDone;
        event.total = m_linesTotal;
        event.path = sourcePath;
        event.text = OutcomeWord(outcome);
        return Line(FormatImportProgress(event), due);
    }
    if (!m_console) return Line(PictureLine(m_done, m_total, sourcePath, pictureName, outcome), due);
    if (!due) return;
    const double seconds = Seconds();
    std::string status = StatusLine(m_done, m_total, NameOfPath(sourcePath), seconds > 0 ? m_done / seconds : 0.0);
    status = LeftCharacters(status, kStatusWidth);
    ClearStatus();
    std::printf("%s", status.c_str());
    std::fflush(stdout);
    m_statusLength = CharacterCount(status);
}

void ProgressDisplay::ErrorLine(const std::string& line) {
    if (m_console) ClearStatus();
    std::fflush(stdout);
    std::fprintf(stderr, "pixtool: %s\n", line.c_str());
    std::fflush(stderr);
}

void ProgressDisplay::Failure(const std::string& path, const std::string& text) {
    if (m_form != Form::Lines) return ErrorLine(path + ": " + text);
    ImportProgress event;
    event.kind = ImportProgress::Kind::Failure;
    event.path = path;
    event.text = text;
    Line(FormatImportProgress(event), true);
}

void ProgressDisplay::Notice(const std::string& path, const std::string& text) { ErrorLine(path + ": " + text); }

void ProgressDisplay::SourceFailed(const std::string& path, const std::string& text) {
    Failure(path, text);
    ++m_failed;
}

void ProgressDisplay::Removed(const std::string& pictureName, const std::string& photoPath, bool dryRun) {
    if (!dryRun) ++m_removed;
    if (m_form == Form::Lines) return;
    if (m_console) ClearStatus();
    Line((dryRun ? "would remove " : "removed ") + pictureName + " (" + photoPath + " is gone)", false);
}

void ProgressDisplay::Finish(const std::string& passedOverLine, const std::string& remark) {
    if (m_form == Form::Lines) {
        ImportProgress event;
        event.kind = ImportProgress::Kind::Summary;
        event.made = m_made;
        event.upToDate = m_upToDate;
        event.failed = m_failed;
        event.removed = m_removed;
        event.seconds = Seconds();
        event.text = remark.empty() ? passedOverLine : remark;
        return Line(FormatImportProgress(event), true);
    }
    ClearStatus();
    std::printf("%s\n", SummaryLine(m_made, m_upToDate, m_failed, Seconds()).c_str());
    if (m_removed > 0) std::printf("removed %d picture%s of photos that are gone\n", m_removed, m_removed == 1 ? "" : "s");
    if (!passedOverLine.empty()) std::printf("%s\n", passedOverLine.c_str());
    std::fflush(stdout);
    if (!remark.empty()) ErrorLine(remark);
}
