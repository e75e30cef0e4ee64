#include <cstdio>
#include <string>
#include <vector>

#include "framework/file_checks.h"
#include "tools/photos/import/import_worker.h"
#include "tools/photos/system/picture_file_io.h"
#include "tools/pixtool/commands.h"
#include "tools/pixtool/console_code_page.h"
#include "tools/pixtool/console_pause.h"

int PrintUsage() {
    std::fputs("usage: pixtool pack IN.jpg OUT.pix\n"
               "       pixtool convert [--quality Q] IN OUT   (BMP, GIF, JPEG, PNG, HEIF, AVIF, WebP or .pix in;\n"
               "                                          .bmp .jpg .pix .png out)\n"
               "       pixtool info FILE...\n"
               "       pixtool import [--to FOLDER] [--max WxH] [--quality Q] [--jobs N] [--recursive] [--no-list]\n"
               "                      [--names taken] [--remove-gone [--dry-run]] SOURCE...\n"
               "       pixtool import --my-photos [--progress-lines] [--background] [--dry-run]\n"
               "                      (the photo folders of the saver's settings)\n"
               "       pixtool FILE-OR-FOLDER...   (as import with the defaults: what dropping them on pixtool does)\n",
               stderr);
    return 2;
}

int main(int argc, char** argv) {
    const ConsoleUtf8Output utf8Console;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return PrintUsage();
    const std::string& command = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "pack") return args.size() == 3 ? RunPack(args[1], args[2]) : PrintUsage();
    if (command == "convert") return RunConvertCommand(rest);
    if (command == "info") return args.size() >= 2 ? RunInfo(rest) : PrintUsage();
    if (command == "import") return RunImportCommand(rest);
    // The process in which `import --my-photos` makes its pictures; not for people.
    if (command == "import-worker") return args.size() == 2 ? RunImportWorker(args[1]) : PrintUsage();
    // Files and folders dropped on the program in Explorer arrive as arguments without a command.
    if (PathExists(command)) {
        const int status = RunDroppedImport(args);
        PauseIfOwnConsole();
        return status;
    }
    return PrintUsage();
}
