#pragma once
#include <string>

// Where imported pictures go by default: "Pictavo Velorin" in the user's Pictures folder
// (the shell's known folder, wherever the user moved it). Empty when the shell knows no
// Pictures folder.
std::string DefaultPictureFolder();
