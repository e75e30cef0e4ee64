// The native tests read the source tree's fixtures where they lie.
#include "tests/support/wine_paths.h"

std::string SourcePath(const std::string& relative) { return std::string(PIX_SOURCE_DIR) + "/" + relative; }
