#include "tools/photos/import/kept_record_file.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "framework/win_handles.h"
#include "tools/photos/system/picture_file_io.h"
#include "tools/photos/system/safe_output.h"

KeptRecord LoadKeptRecord(const std::string& path) {
    std::vector<BYTE> bytes;
    KeptRecord record;
    if (ReadWholeFile(path, kMaxKeptRecordBytes, &bytes))
        ParseKeptRecord(std::string(bytes.begin(), bytes.end()), &record);
    return record;
}

bool SaveKeptRecord(const std::string& path, const KeptRecord& record) {
    const std::string text = FormatKeptRecord(record);
    return WriteSafely(path, [&](const std::string& temporary) {
        const UniqueFile file(::CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_HIDDEN, nullptr));
        if (!file) return false;
        size_t written = 0;
        while (written < text.size()) {
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - written, 1u << 20));
            DWORD done = 0;
            if (!::WriteFile(file.get(), text.data() + written, chunk, &done, nullptr) || done == 0) return false;
            written += done;
        }
        return true;
    });
}
