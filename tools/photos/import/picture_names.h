#pragma once
#include <functional>
#include <string>
#include <vector>

// What a source's picture is named after by default: its file name without folder and
// last extension ("IMG_0412.JPG" gives "IMG_0412").
std::string PictureStem(const std::string& sourcePath);

// The picture file name for a stem: the stem with ".pix" ("IMG_0412.pix"); the n-th
// claimant of the same stem from 2 on gets " (n)" before the extension ("IMG_0412 (2).pix").
std::string PictureName(const std::string& stem, int claimant);

// Names for every source of a run, by their stems in source order: each takes the first of
// its names (claimant 1, 2, ...) that no earlier source of the run took (letter case
// ignored, as Windows names) and that `usable(name, sourceIndex)` accepts (the caller
// refuses names whose file belongs to another source). A source whose `preferred` name (the
// name of the picture it already has; empty for none) is free and usable keeps it. The
// claimants a run has taken are never tried again, so that thousands of photos of one name
// (IMG_0001.JPG from every card) cost time in proportion to their number.
std::vector<std::string> AssignPictureNames(const std::vector<std::string>& stems,
                                            const std::vector<std::string>& preferred,
                                            const std::function<bool(const std::string&, size_t)>& usable);
