#pragma once
#include <string>
#include <vector>

// Each command prints its own one-line errors on stderr and returns the exit status.
int RunPack(const std::string& jpegPath, const std::string& pixPath);
int RunConvert(const std::string& inputPath, const std::string& outputPath);
int RunInfo(const std::vector<std::string>& paths);
