#pragma once
#include <windows.h>

#include <string>

#include "tools/photos/import/import_record.h"
#include "tools/photos/import/progress_text.h"

// What the import and the worker process that makes its pictures say to each other, a line
// each, fields separated by tabs, a path last (Windows names hold no tab or line break).
// The import writes the settings line, then one job line per picture, then closes the pipe;
// the worker tells when it starts a job, each notice, and each job done.

struct WorkerSettings {
    PictureSize box = {0, 0};
    int quality = 90;
    COLORREF background = 0;
    int jobs = 1;
    int tileThreads = 0;
    bool backgroundPriority = false;  // processor and disk
};

struct WorkerJob {
    size_t index = 0;          // the job's number in the import's plan
    std::string picturePath;
    ImportRecord record;       // the photo, and what the picture will record of it
};

struct WorkerReport {
    enum class Kind { Start, Notice, Done } kind = Kind::Start;
    size_t index = 0;
    PictureOutcome outcome = PictureOutcome::Failed;  // Done
    std::string text;                                 // the notice, or why it failed
};

std::string FormatWorkerSettings(const WorkerSettings& settings);
bool ParseWorkerSettings(const std::string& line, WorkerSettings* settings);
std::string FormatWorkerJob(const WorkerJob& job);
bool ParseWorkerJob(const std::string& line, WorkerJob* job);
std::string FormatWorkerReport(const WorkerReport& report);
bool ParseWorkerReport(const std::string& line, WorkerReport* report);
