#include "tools/photos/import/passed_over.h"

#include <algorithm>
#include <vector>

#include "framework/code_page_text.h"
#include "saver/core/picture_formats.h"

namespace {
// The last extension with its dot; empty when the name has none ("README", ".profile").
std::string ExtensionOf(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? std::string() : name.substr(dot);
}
}

bool HasPictureExtension(const std::string& name) {
    const std::string extension = FoldCase(ExtensionOf(name));
    for (const PictureFormat& format : kPictureFormats)
        for (const char* known : format.extensions)
            if (known && extension == known) return true;
    return false;
}

void PassedOverFiles::Add(const std::string& name) {
    const std::string extension = ExtensionOf(name);
    Extension& entry = m_byExtension[FoldCase(extension)];
    if (entry.count++ == 0) entry.spelling = extension;
    ++m_count;
}

std::string PassedOverFiles::SummaryLine() const {
    if (m_count == 0) return "";
    std::vector<const Extension*> order;
    for (const auto& entry : m_byExtension) order.push_back(&entry.second);
    // The most frequent first; among equals by extension, files without one last.
    std::stable_sort(order.begin(), order.end(), [](const Extension* a, const Extension* b) {
        if (a->count != b->count) return a->count > b->count;
        return !a->spelling.empty() && b->spelling.empty();
    });
    std::string line = "passed over " + std::to_string(m_count) +
                       (m_count == 1 ? " file that is not a picture: " : " files that are not pictures: ");
    for (size_t i = 0; i < order.size(); ++i) {
        if (i > 0) line += ", ";
        line += std::to_string(order[i]->count) + " " +
                (order[i]->spelling.empty() ? std::string("without extension") : order[i]->spelling);
    }
    return line;
}
