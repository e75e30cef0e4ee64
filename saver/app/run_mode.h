#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What a command line asks the saver to do.
enum class RunMode { Configure, FullScreen, PasswordChange, Preview };

struct RunRequest {
    RunMode mode;
    // PasswordChange: the text after the switch and its blanks.
    std::string passwordChangeText;
    // Preview: the parent window handle as read from the second argument (0 when absent).
    intptr_t previewParent = 0;
};

// Decides the run mode from the text after the program name and the arguments (args[0]
// is the program itself). Switches are "/x", "-x" or "x", in any case; "c" and "s" must be
// the whole command line, "a" and "p" only the first argument.
RunRequest DecideRunMode(const std::string& commandLine, const std::vector<std::string>& args);

// The leading decimal of a "/p" handle: leading white space and a sign allowed, reading
// stops at the first non-digit, nothing readable gives 0.
intptr_t ParsePreviewHandle(const std::string& text);
