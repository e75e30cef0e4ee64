#include "tools/photos/import/progress_text.h"

#include <cstdio>

namespace {
std::string Decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f", value);
    return text;
}

const char* OutcomeText(PictureOutcome outcome) {
    switch (outcome) {
    case PictureOutcome::Made: return "made";
    case PictureOutcome::UpToDate: return "up to date";
    default: return "failed";
    }
}
}

std::string StatusLine(int done, int total, const std::string& currentName, double picturesPerSecond) {
    return std::to_string(done) + "/" + std::to_string(total) + "  " + currentName + "  " +
           Decimal(picturesPerSecond) + " pictures/s";
}

std::string PictureLine(int done, int total, const std::string& sourcePath, const std::string& pictureName,
                        PictureOutcome outcome) {
    return "[" + std::to_string(done) + "/" + std::to_string(total) + "] " + sourcePath + " -> " + pictureName +
           " (" + OutcomeText(outcome) + ")";
}

std::string SummaryLine(int made, int upToDate, int failed, double seconds) {
    return "made " + std::to_string(made) + ", up to date " + std::to_string(upToDate) + ", failed " +
           std::to_string(failed) + " in " + Decimal(seconds) + " seconds";
}
