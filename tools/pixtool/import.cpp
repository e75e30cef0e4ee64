#include <cstdio>

#include "tools/photos/import/import_run.h"
#include "tools/photos/pixels/size_box.h"
#include "tools/pixtool/commands.h"
#include "tools/pixtool/numbers.h"

namespace {
constexpr int kMaxJobs = 256;

// False with a message when an option or its value is not valid.
bool ParseImportArguments(const std::vector<std::string>& args, ImportOptions* options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--recursive") options->recursive = true;
        else if (arg == "--my-photos") options->myPhotos = true;
        else if (arg == "--progress-lines") options->progressLines = true;
        else if (arg == "--background") options->background = true;
        else if (arg == "--remove-gone") options->removeGone = true;
        else if (arg == "--dry-run") options->dryRun = true;
        else if (arg == "--no-list") options->addToList = false;
        else if (arg == "--to" && hasValue) options->destination = args[++i];
        else if (arg == "--names" && hasValue) {
            const std::string names = args[++i];
            if (names != "taken" && names != "own")
                return std::fprintf(stderr, "pixtool: --names takes \"taken\" or \"own\"\n"), false;
            options->namesTaken = names == "taken";
        }
        else if (arg == "--max" && hasValue) {
            options->boxGiven = ParseBox(args[++i], &options->box);
            if (!options->boxGiven) return std::fprintf(stderr, "pixtool: --max takes WIDTHxHEIGHT, as 1600x1200\n"), false;
        } else if (arg == "--quality" && hasValue) {
            if (!ParseQuality(args[++i], &options->quality)) return false;
        } else if (arg == "--jobs" && hasValue) {
            if (!ParseNumber(args[++i], 1, kMaxJobs, &options->jobs))
                return std::fprintf(stderr, "pixtool: --jobs takes a number from 1 to %d\n", kMaxJobs), false;
        } else if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            return std::fprintf(stderr, "pixtool: unknown option %s\n", arg.c_str()), false;
        } else {
            options->sources.push_back(arg);
        }
    }
    // My Photos takes its folders, and where the pictures go, from the saver's settings.
    if (options->myPhotos && (!options->sources.empty() || !options->destination.empty() || !options->addToList))
        return std::fprintf(stderr, "pixtool: --my-photos takes its folders from the settings: no SOURCE, --to or --no-list\n"), false;
    if (!options->myPhotos && options->sources.empty())
        return std::fprintf(stderr, "pixtool: import needs a file or folder\n"), false;
    if (options->dryRun && !options->removeGone && !options->myPhotos)
        return std::fprintf(stderr, "pixtool: --dry-run goes with --remove-gone or --my-photos\n"), false;
    return true;
}
}

int RunImportCommand(const std::vector<std::string>& args) {
    ImportOptions options;
    if (!ParseImportArguments(args, &options)) return PrintUsage();
    return RunImport(options);
}

// Nothing is parsed here, so even a path that begins with "--" counts as a source.
int RunDroppedImport(const std::vector<std::string>& paths) {
    ImportOptions options;
    options.sources = paths;
    return RunImport(options);
}
