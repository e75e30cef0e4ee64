#include "tools/photos/progress_display.h"

#include <cstdio>

namespace {
// Room for the status line in a standard 80-column console without wrapping.
constexpr size_t kStatusWidth = 79;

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
    : m_total(total), m_start(::GetTickCount64()), m_console(IsConsole(STD_OUTPUT_HANDLE)) {}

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
    if (!m_console) {
        std::printf("%s\n", PictureLine(m_done, m_total, sourcePath, pictureName, outcome).c_str());
        std::fflush(stdout);
        return;
    }
    const double seconds = Seconds();
    std::string status = StatusLine(m_done, m_total, NameOfPath(sourcePath), seconds > 0 ? m_done / seconds : 0.0);
    if (status.size() > kStatusWidth) status.resize(kStatusWidth);
    ClearStatus();
    std::printf("%s", status.c_str());
    std::fflush(stdout);
    m_statusLength = status.size();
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
