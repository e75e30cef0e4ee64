#include "saver/app/run_mode.h"

#include <cctype>
#include <cstdint>

namespace {

char Lower(char ch) { return static_cast<char>(std::tolower(static_cast<unsigned char>(ch))); }

// "/x", "-x" or "x" for the given letter, in either case, and nothing else.
bool IsSwitch(const std::string& text, char letter) {
    if (text.size() == 1) return Lower(text[0]) == letter;
    if (text.size() == 2) return (text[0] == '/' || text[0] == '-') && Lower(text[1]) == letter;
    return false;
}

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

// The command-line text after the switch of the first argument and the blanks behind it.
std::string TextAfterSwitch(const std::string& commandLine) {
    size_t at = 0;
    while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
    if (at < commandLine.size() && (commandLine[at] == '/' || commandLine[at] == '-')) ++at;
    if (at < commandLine.size()) ++at;  // the letter
    while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
    return commandLine.substr(at);
}

}  // namespace

intptr_t ParsePreviewHandle(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    // Window handles are 32-bit values; larger numbers saturate as the C library's strtol does.
    long long value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > INT32_MAX) return negative ? INT32_MIN : INT32_MAX;
    }
    return static_cast<intptr_t>(negative ? -value : value);
}

RunRequest DecideRunMode(const std::string& commandLine, const std::vector<std::string>& args) {
    if (args.size() <= 1) return {RunMode::Configure, {}, 0};
    if (IsSwitch(commandLine, 'c')) return {RunMode::Configure, {}, 0};
    if (IsSwitch(commandLine, 's')) return {RunMode::FullScreen, {}, 0};
    const std::string& first = args[1];
    if (IsSwitch(first, 'a')) return {RunMode::PasswordChange, TextAfterSwitch(commandLine), 0};
    if (IsSwitch(first, 'p')) {
        const intptr_t parent = args.size() > 2 ? ParsePreviewHandle(args[2]) : 0;
        return {RunMode::Preview, {}, parent};
    }
    return {RunMode::Configure, {}, 0};
}
