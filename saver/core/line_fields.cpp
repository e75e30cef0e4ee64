#include "saver/core/line_fields.h"

#include <cerrno>
#include <cstdlib>

std::vector<std::string> SplitTabFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::string AsTabField(std::string text) {
    for (char& ch : text)
        if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
    return text;
}

bool ParseDecimal(const std::string& text, unsigned long long limit, unsigned long long* value) {
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const unsigned long long number = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0 || number > limit) return false;
    *value = number;
    return true;
}
