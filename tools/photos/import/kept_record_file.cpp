#include "tools/photos/import/kept_record_file.h"

#include <windows.h>

#include <vector>

#include "saver/core/safe_output.h"
#include "tools/photos/system/picture_file_io.h"

KeptRecord LoadKeptRecord(const std::string& path) {
    std::vector<BYTE> bytes;
    KeptRecord record;
    if (ReadWholeFile(path, kMaxKeptRecordBytes, &bytes))
        ParseKeptRecord(std::string(bytes.begin(), bytes.end()), &record);
    return record;
}

bool SaveKeptRecord(const std::string& path, const KeptRecord& record) {
    return WriteFileSafely(path, FormatKeptRecord(record), FILE_ATTRIBUTE_HIDDEN);
}
