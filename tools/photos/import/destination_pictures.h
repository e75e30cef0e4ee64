#pragma once
#include <map>
#include <string>
#include <vector>

#include "tools/photos/import/kept_record.h"

// The files of the destination folder and the records of the pictures the import made there,
// each read from its file at most once, and not at all when the kept record still describes
// the file (same size and time).
class DestinationPictures {
public:
    // Lists `folder` (full path); `kept` is the record the last run left, empty for none.
    DestinationPictures(const std::string& folder, const KeptRecord& kept);

    const std::string& Folder() const { return m_folder; }
    bool Exists(const std::string& name) const;
    // The record inside the picture file `name`; false when there is no such file or it is not
    // a picture the import made.
    bool RecordOf(const std::string& name, ImportRecord* record);
    // The name of the picture made from the photo `sourcePath` as far as the kept record and
    // the records read so far tell; empty when none is known.
    std::string PictureOf(const std::string& sourcePath);
    // The names of the files that are pictures the import made, in name order.
    std::vector<std::string> MadePictures();
    // The temporary files of pictures whose writing was cut short.
    const std::vector<std::string>& LeftOverTemporaries() const { return m_temporaries; }

    // A picture written, or removed, by this run.
    void Written(const std::string& name, const ImportRecord& record);
    void Removed(const std::string& name);
    // What to keep for the next run: every picture the import made that is there.
    std::map<std::string, KeptPicture> Kept();

private:
    struct Entry {
        std::string name;
        unsigned long long size = 0;
        unsigned long long modified = 0;
        enum class State { Unread, Made, Foreign } state = State::Unread;
        ImportRecord record;
    };
    Entry* Find(const std::string& name);
    bool Resolve(Entry* entry);

    std::string m_folder;
    std::map<std::string, Entry> m_files;  // by name, letter case folded
    std::map<std::string, std::string> m_bySource;  // folded source path to picture name, made on first use
    bool m_bySourceMade = false;
    std::vector<std::string> m_temporaries;
};
