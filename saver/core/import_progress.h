#pragma once
#include <string>

// What `pixtool import --progress-lines` tells the program that started it, one event a line on
// its standard output, so that a settings page can show a progress bar, the photo being made,
// the failures and the summary without reading console text meant for people.
//
// A line is a keyword and its fields, separated by tabs; paths and texts hold any character
// but tab, carriage return and line feed (Windows names hold none of them):
//   found    TOTAL UPTODATE                 photos to make, photos already up to date
//   photo    DONE TOTAL PATH OUTCOME        a photo finished: "made", "up to date" or "failed"
//   failure  PATH TEXT                      why a photo failed (or is passed over)
//   summary  MADE UPTODATE FAILED REMOVED SECONDS TEXT
//                                           the run's end; TEXT is a closing remark or empty
struct ImportProgress {
    enum class Kind { Found, Photo, Failure, Summary } kind = Kind::Found;
    int done = 0, total = 0;
    std::string path, text;
    int made = 0, upToDate = 0, failed = 0, removed = 0;
    double seconds = 0;
};

// The event of one line (a trailing "\r\n" or "\n" is allowed); false for any line that is not
// exactly one of the forms above, with its numbers in range.
bool ParseImportProgress(const std::string& line, ImportProgress* out);
// The line of an event, without the line end. Tabs and line breaks in a path or text become
// spaces; seconds are given to a tenth.
std::string FormatImportProgress(const ImportProgress& progress);
