#pragma once
#include <windows.h>

#include <string>

#include "tools/photos/import/progress_text.h"

// Shows a run's progress: on a console one status line rewritten in place (ten times a second
// at most), otherwise (output to a file or a pipe) one line per picture, pushed out ten times
// a second; then the summary. Error lines go to stderr, without breaking the status line.
class ProgressDisplay {
public:
    explicit ProgressDisplay(int total);
    void PictureDone(const std::string& sourcePath, const std::string& pictureName, PictureOutcome outcome);
    void Error(const std::string& line);
    // A named source that could not even be listed: an error line that counts as failed.
    void SourceFailed(const std::string& line);
    // The summary, and the line that tells of the files passed over unless it is empty.
    void Finish(const std::string& passedOverLine);
    int FailedCount() const { return m_failed; }

private:
    void ClearStatus();
    double Seconds() const;

    const int m_total;
    const ULONGLONG m_start;
    const bool m_console;
    int m_done = 0;
    int m_made = 0;
    int m_upToDate = 0;
    int m_failed = 0;
    size_t m_statusLength = 0;
    ULONGLONG m_shown = 0;  // tick count of the last output pushed out
};
