// Gives every fuzz target an allocation ceiling, whoever starts it (ctest, scripts/host-test,
// scripts/fuzz, or by hand): no legitimate input needs more in one allocation than the
// largest picture the library accepts plus the JPEG library's work memory, so a larger one
// is a finding. A -malloc_limit_mb given on the command line still wins.
#include <cstddef>
#include <cstring>
#include <string>

#include "saver/imagelib/dib.h"
#include "saver/imagelib/jpeg_support.h"

namespace {

constexpr size_t kCeilingBytes = kMaxPictureBytes + kDibHeadRoom + static_cast<size_t>(kMaxJpegWorkMemory);
constexpr size_t kCeilingMegabytes = (kCeilingBytes >> 20) + 1;

bool Given(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    return false;
}

}  // namespace

// libFuzzer reads its flags after this call, so a flag added here counts as one of them.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (Given(*argc, *argv, "-malloc_limit_mb=")) return 0;
    static std::string limit = "-malloc_limit_mb=" + std::to_string(kCeilingMegabytes);
    static char** withLimit = new char*[*argc + 2];
    withLimit[0] = (*argv)[0];
    withLimit[1] = &limit[0];
    for (int i = 1; i <= *argc; ++i) withLimit[i + 1] = (*argv)[i];
    *argv = withLimit;
    ++*argc;
    return 0;
}
