#include "saver/core/folder_names_nt.h"

#include <cstddef>
#include <cstring>

#include "framework/win_handles.h"

namespace {
// ntdll's directory listing call and its names-only record, declared here because the
// program looks the call up at run time rather than linking to ntdll.
struct IoStatus {
    union {
        LONG status;
        void* pointer;
    };
    ULONG_PTR information;
};
using QueryDirectoryFile = LONG(WINAPI*)(HANDLE, HANDLE, void*, void*, IoStatus*, void*, ULONG, int, BOOLEAN,
                                         void*, BOOLEAN);
constexpr int kFileNamesInformation = 12;
constexpr LONG kNoMoreFiles = static_cast<LONG>(0x80000006);
struct NamesRecord {
    ULONG nextEntryOffset;
    ULONG fileIndex;
    ULONG fileNameLength;
};
// Large enough that a folder of 100 000 names takes a few dozen calls.
constexpr ULONG kBufferBytes = 256 * 1024;

QueryDirectoryFile FindQueryDirectoryFile() {
    const HMODULE ntdll = ::GetModuleHandleA("ntdll.dll");
    if (!ntdll) return nullptr;
    return reinterpret_cast<QueryDirectoryFile>(
        reinterpret_cast<void*>(::GetProcAddress(ntdll, "NtQueryDirectoryFile")));
}

// A name as the ANSI find functions give it: in the code page the file functions use.
CString AnsiName(const WCHAR* name, int length) {
    const UINT codePage = ::AreFileApisANSI() ? CP_ACP : CP_OEMCP;
    const int size = ::WideCharToMultiByte(codePage, 0, name, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return CString();
    std::string bytes(static_cast<size_t>(size), '\0');
    ::WideCharToMultiByte(codePage, 0, name, length, &bytes[0], size, nullptr, nullptr);
    return CString(bytes.c_str());
}

// Appends the records of one filled buffer; FALSE when a record does not fit in it.
BOOL AppendRecords(const std::vector<unsigned char>& buffer, size_t filled, std::vector<CString>* names) {
    size_t offset = 0;
    for (;;) {
        if (filled < sizeof(NamesRecord) || offset > filled - sizeof(NamesRecord)) return FALSE;
        NamesRecord record;
        std::memcpy(&record, &buffer[offset], sizeof(record));
        const size_t nameStart = offset + sizeof(NamesRecord);
        if (record.fileNameLength % sizeof(WCHAR) != 0 || record.fileNameLength > filled - nameStart) return FALSE;
        std::vector<WCHAR> name(record.fileNameLength / sizeof(WCHAR));
        if (!name.empty()) std::memcpy(name.data(), &buffer[nameStart], record.fileNameLength);
        names->push_back(AnsiName(name.data(), static_cast<int>(name.size())));
        if (record.nextEntryOffset == 0) return TRUE;
        offset += record.nextEntryOffset;
    }
}
}  // namespace

BOOL ReadFolderNamesOnly(const CString& directory, std::vector<CString>* names) {
    names->clear();
    static const QueryDirectoryFile query = FindQueryDirectoryFile();
    if (!query || directory.IsEmpty()) return FALSE;
    const UniqueFile folder(::CreateFileA(directory, FILE_LIST_DIRECTORY,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder) return FALSE;
    std::vector<unsigned char> buffer(kBufferBytes);
    for (BOOLEAN restart = TRUE;; restart = FALSE) {
        IoStatus io = {};
        const LONG status = query(folder.get(), nullptr, nullptr, nullptr, &io, buffer.data(), kBufferBytes,
                                  kFileNamesInformation, FALSE, nullptr, restart);
        if (status == kNoMoreFiles) return TRUE;
        if (status < 0 || io.information > kBufferBytes || !AppendRecords(buffer, io.information, names)) {
            names->clear();
            return FALSE;
        }
    }
}
