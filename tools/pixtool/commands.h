#pragma once
#include <string>
#include <vector>

// Each command prints its own one-line errors on stderr and returns the exit status
// (2 for a command line it does not understand).
// Prints how pixtool is called; returns 2.
int PrintUsage();
int RunPack(const std::string& jpegPath, const std::string& pixPath);
// [--quality Q] IN OUT
int RunConvertCommand(const std::vector<std::string>& args);
int RunInfo(const std::vector<std::string>& paths);
// [options] SOURCE...
int RunImportCommand(const std::vector<std::string>& args);
// Files and folders dropped on the program: imported with the defaults.
int RunDroppedImport(const std::vector<std::string>& paths);
