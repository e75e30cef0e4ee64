#include "tools/photos/import/progress_display.h"

#include <cstdio>

#include "framework/code_page_text.h"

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
}

ProgressDisplay::ProgressDisplay(int total)
    : m_total(total), m_start(::GetTickCount64()), m_console(IsConsole(STD_OUTPUT_HANDLE)) {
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

void ProgressDisplay::PictureDone(const std::string& sourcePath, const std::string& pictureName,
                                  PictureOutcome outcome) {
    ++m_done;
    if (outcome == PictureOutcome::Made) ++m_made;
    else if (outcome == PictureOutcome::UpToDate) ++m_upToDate;
    else ++m_failed;
    const ULONGLONG now = ::GetTickCount64();
    const bool due = m_done == m_total || now - m_shown >= kShowEveryMs;
    if (due) m_shown = now;
    if (!m_console) {
        std::printf("%s\n", PictureLine(m_done, m_total, sourcePath, pictureName, outcome).c_str());
        if (due) std::fflush(stdout);
        return;
    }
    if (!due) return;
    const double seconds = Seconds();
    std::string status = StatusLine(m_done, m_total, NameOfPath(sourcePath), seconds > 0 ? m_done / seconds : 0.0);
    status = LeftCharacters(status, kStatusWidth);
    ClearStatus();
    std::printf("%s", status.c_str());
    std::fflush(stdout);
    m_statusLength = CharacterCount(status);
}

void ProgressDisplay::Error(const std::string& line) {
    if (m_console) ClearStatus();
    std::fflush(stdout);
    std::fprintf(stderr, "pixtool: %s\n", line.c_str());
    std::fflush(stderr);
}

void ProgressDisplay::SourceFailed(const std::string& line) {
    Error(line);
    ++m_failed;
}

void ProgressDisplay::Finish(const std::string& passedOverLine) {
    ClearStatus();
    std::printf("%s\n", SummaryLine(m_made, m_upToDate, m_failed, Seconds()).c_str());
    if (!passedOverLine.empty()) std::printf("%s\n", passedOverLine.c_str());
    std::fflush(stdout);
}
