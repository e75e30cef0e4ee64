#pragma once
#include <string>
#include <vector>

#include "framework/file_checks.h"
#include "saver/core/picture_geometry.h"

// What the pixtool tests look at in the files and output of a run.

std::string Quoted(const std::string& path);
// The names of the files (not folders) in `folder`, sorted.
std::vector<std::string> FileNamesIn(const std::string& folder);
// Width and height from a picture file's header.
PictureSize HeaderSize(const std::string& pixPath);
size_t CountOf(const std::string& text, const std::string& part);
