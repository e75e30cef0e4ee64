#include "tests/fuzz/fuzz_input_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// Memory-backed when the machine has it: the file is rewritten for every input.
std::string ScratchFolder() {
    if (const char* chosen = std::getenv("PIX_FUZZ_SCRATCH")) return chosen;
    return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

// Removes this process's scratch files when it ends normally.
struct ScratchFiles {
    std::set<std::string> paths;
    ~ScratchFiles() {
        for (const std::string& path : paths) std::remove(path.c_str());
    }
};

}  // namespace

std::string ScratchPath(const char* suffix) {
    static const std::string folder = ScratchFolder();
    static ScratchFiles made;
    const std::string path = folder + "/pixfuzz-" + std::to_string(getpid()) + "." + suffix;
    made.paths.insert(path);
    return path;
}

std::string WriteFuzzInput(const uint8_t* data, size_t size, const char* extension) {
    const std::string path = ScratchPath(extension);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || (size && std::fwrite(data, 1, size, file) != size)) {
        std::perror(path.c_str());
        std::abort();
    }
    std::fclose(file);
    return path;
}
