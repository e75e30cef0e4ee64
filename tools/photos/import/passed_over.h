#pragma once
#include <map>
#include <string>

// A file name that says picture: one of the extensions of the formats pixtool reads
// (".jpg", ".heic", ".webp", ".pix", ...), in any letter case. Such a file that turns out
// not to be a readable picture is a failure with its reason, never passed over.
bool HasPictureExtension(const std::string& name);

// The other files of the folders read, counted by extension.
class PassedOverFiles {
public:
    void Add(const std::string& name);
    int Count() const { return m_count; }
    // "passed over 37 files that are not pictures: 35 .MOV, 2 .AAE": the most frequent
    // extension first, each as first met; empty when no file was passed over.
    std::string SummaryLine() const;

private:
    struct Extension {
        std::string spelling;
        int count = 0;
    };
    std::map<std::string, Extension> m_byExtension;  // by extension, letter case folded
    int m_count = 0;
};
