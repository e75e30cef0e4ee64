#pragma once
#include <windows.h>

#include <string>

#include "tools/photos/import/progress_text.h"

// Shows a run's progress: on a console one status line rewritten in place (ten times a second
// at most), otherwise (output to a file or a pipe) one line per picture, pushed out ten times
// a second; then the summary. Error lines go to stderr, without breaking the status line.
// For a program (`Lines`), the events of saver/core/import_progress.h instead, on stdout.
class ProgressDisplay {
public:
    enum class Form { People, Lines };
    // The run's time counts from here.
    explicit ProgressDisplay(Form form);
    // The sources found, once the folders are listed.
    void SetTotal(int total) { m_total = total; }
    // The photos to make and those already up to date, once they are known.
    void Found(int toMake, int upToDate);
    void PictureDone(const std::string& sourcePath, const std::string& pictureName, PictureOutcome outcome);
    // Why a photo failed; a notice is told to people alone (damaged parts passed over).
    void Failure(const std::string& path, const std::string& text);
    void Notice(const std::string& path, const std::string& text);
    // A named source that could not even be listed: a failure that counts as failed.
    void SourceFailed(const std::string& path, const std::string& text);
    // A picture whose photo is gone, removed (or, in a dry run, that would be).
    void Removed(const std::string& pictureName, const std::string& photoPath, bool dryRun);
    // The summary, the line that tells of the files passed over unless it is empty, and a
    // closing remark unless it is empty.
    void Finish(const std::string& passedOverLine, const std::string& remark);
    int FailedCount() const { return m_failed; }
    int MadeCount() const { return m_made; }

private:
    void ClearStatus();
    double Seconds() const;
    void ErrorLine(const std::string& line);
    void Line(const std::string& line, bool now);

    const Form m_form;
    int m_total;
    const ULONGLONG m_start;
    const bool m_console;
    int m_done = 0;
    int m_made = 0;
    int m_upToDate = 0;
    int m_failed = 0;
    int m_removed = 0;
    int m_linesDone = 0;
    int m_linesTotal = 0;
    size_t m_statusLength = 0;
    ULONGLONG m_shown = 0;  // tick count of the last output pushed out
};
