#pragma once
#include <string>

// What became of one source.
enum class PictureOutcome { Made, UpToDate, Failed };

// The status line a console shows, rewritten in place: "12/40  IMG_0412.JPG  3.5 pictures/s".
std::string StatusLine(int done, int total, const std::string& currentName, double picturesPerSecond);
// One line per picture when the output goes to a file or a pipe:
// "[12/40] C:\Photos\IMG_0412.JPG -> IMG_0412.pix (made)".
std::string PictureLine(int done, int total, const std::string& sourcePath, const std::string& pictureName,
                        PictureOutcome outcome);
// "made 10, up to date 30, failed 0 in 4.2 seconds".
std::string SummaryLine(int made, int upToDate, int failed, double seconds);
