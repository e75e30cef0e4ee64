#include <cstdio>
#include <string>
#include <vector>

#include "tools/pixtool/commands.h"

namespace {
int Usage() {
    std::fputs("usage: pixtool pack IN.jpg OUT.pix\n"
               "       pixtool convert IN OUT      (.bmp .gif .jpg .pix .png in; .bmp .jpg .pix .png out)\n"
               "       pixtool info FILE...\n",
               stderr);
    return 2;
}
}

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    const std::string& command = args[0];
    if (command == "pack" && args.size() == 3) return RunPack(args[1], args[2]);
    if (command == "convert" && args.size() == 3) return RunConvert(args[1], args[2]);
    if (command == "info" && args.size() >= 2) return RunInfo(std::vector<std::string>(args.begin() + 1, args.end()));
    return Usage();
}
