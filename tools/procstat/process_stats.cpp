#include "tools/procstat/process_stats.h"

#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <vector>

#include "framework/win_handles.h"

namespace {

// One entry of the GDI handle table that the process environment block points to, as
// 64-bit Windows and Wine lay it out; a live object has a non-zero type.
struct GdiHandleEntry {
    UINT64 object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR flags;
    UINT64 userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24, "64-bit GDI handle entries are 24 bytes");
constexpr size_t kGdiTableEntries = 0x10000;
// Offset of GdiSharedHandleTable in the 64-bit process environment block.
constexpr size_t kPebGdiTableOffset = 0xF8;

using QueryProcess = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);

// Live entries of the process's GDI handle table, read from its memory; -1 when the table
// cannot be found.
long CountGdiTableEntries(HANDLE process) {
    const auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic = {};
    if (!query || query(process, ProcessBasicInformation, &basic, sizeof(basic), nullptr) != 0) return -1;
    UINT64 table = 0;
    const BYTE* tableField = reinterpret_cast<const BYTE*>(basic.PebBaseAddress) + kPebGdiTableOffset;
    if (!::ReadProcessMemory(process, tableField, &table, sizeof(table), nullptr) || !table) return -1;

    long live = 0;
    std::vector<GdiHandleEntry> chunk(4096);
    for (size_t first = 0; first < kGdiTableEntries; first += chunk.size()) {
        const BYTE* at = reinterpret_cast<const BYTE*>(table) + first * sizeof(GdiHandleEntry);
        SIZE_T got = 0;
        // The table may end early in memory; what could be read is all there is.
        if (!::ReadProcessMemory(process, at, chunk.data(), chunk.size() * sizeof(GdiHandleEntry), &got)) break;
        for (size_t i = 0; i < got / sizeof(GdiHandleEntry); ++i) live += chunk[i].type != 0;
    }
    return live;
}

struct WindowCount {
    DWORD processId;
    DWORD count;
};

BOOL CALLBACK CountChildWindow(HWND window, LPARAM data) {
    auto* counter = reinterpret_cast<WindowCount*>(data);
    DWORD owner = 0;
    ::GetWindowThreadProcessId(window, &owner);
    if (owner == counter->processId) ++counter->count;
    return TRUE;
}

BOOL CALLBACK CountTopWindow(HWND window, LPARAM data) {
    CountChildWindow(window, data);
    ::EnumChildWindows(window, CountChildWindow, data);
    return TRUE;
}

DWORD CountWindowsOf(DWORD processId) {
    WindowCount counter{processId, 0};
    ::EnumWindows(CountTopWindow, reinterpret_cast<LPARAM>(&counter));
    return counter.count;
}

}  // namespace

DWORD FindProcessByName(const char* programName) {
    UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return 0;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Process32First(snapshot.get(), &entry); more; more = ::Process32Next(snapshot.get(), &entry)) {
        if (::lstrcmpiA(entry.szExeFile, programName) == 0) return entry.th32ProcessID;
    }
    return 0;
}

BOOL SampleProcess(DWORD processId, ProcessStats* stats) {
    UniqueKernelHandle process(
        ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) return FALSE;
    DWORD exitCode = 0;
    if (!::GetExitCodeProcess(process.get(), &exitCode) || exitCode != STILL_ACTIVE) return FALSE;

    // Wine answers GetGuiResources with 0 and ERROR_CALL_NOT_IMPLEMENTED.
    ::SetLastError(ERROR_SUCCESS);
    stats->gdiObjects = ::GetGuiResources(process.get(), GR_GDIOBJECTS);
    stats->gdiSource = "system";
    if (stats->gdiObjects == 0 && ::GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        const long counted = CountGdiTableEntries(process.get());
        if (counted < 0) return FALSE;
        stats->gdiObjects = static_cast<DWORD>(counted);
        stats->gdiSource = "table";
    }
    ::SetLastError(ERROR_SUCCESS);
    stats->userObjects = ::GetGuiResources(process.get(), GR_USEROBJECTS);
    stats->userSource = "system";
    if (stats->userObjects == 0 && ::GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        stats->userObjects = CountWindowsOf(processId);
        stats->userSource = "windows";
    }
    PROCESS_MEMORY_COUNTERS memory = {};
    if (!::GetProcessMemoryInfo(process.get(), &memory, sizeof(memory))) return FALSE;
    // The commit charge: the process's private memory (Wine leaves PrivateUsage at 0).
    stats->privateBytes = memory.PagefileUsage;
    stats->workingSet = memory.WorkingSetSize;
    return TRUE;
}
