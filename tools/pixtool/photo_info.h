#pragma once
#include <string>

// Prints `pixtool info`'s line about a file that the photo import's readers read (a HEIF,
// AVIF or WebP picture): its format, stored size and, when it differs, its upright size, the
// depth of a colour, whether it has alpha and how its colours are described. The picture is
// decoded whole, as the other formats are, so that damaged data is found; a file that cannot
// be read gets the import's reason. False in that case.
bool DescribePhotoFile(const std::string& path);
