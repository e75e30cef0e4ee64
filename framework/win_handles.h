/*
 * Supplies the release rules for owned Win32 handles: each traits struct pairs the value that
 * means no handle with the call that frees a live one, and the aliases at the end plug it into
 * UniqueHandle. The alias must match how the handle was obtained, because several kinds share the
 * type HANDLE and the compiler cannot tell them apart.
 */
#pragma once
#include <windows.h>
#include "framework/handle.h"

// Owned Win32 handles. Borrowed handles stay plain values.
struct GdiObjectTraits {
    static HGDIOBJ Invalid() { return nullptr; }
    static void Close(HGDIOBJ object) { ::DeleteObject(object); }
};
struct MemoryDcTraits {
    static HDC Invalid() { return nullptr; }
    // DeleteDC suits contexts made by CreateCompatibleDC; one from GetDC goes back through
    // ReleaseDC instead.
    static void Close(HDC dc) { ::DeleteDC(dc); }
};
struct RegKeyTraits {
    static HKEY Invalid() { return nullptr; }
    static void Close(HKEY key) { ::RegCloseKey(key); }
};
struct ModuleTraits {
    static HMODULE Invalid() { return nullptr; }
    static void Close(HMODULE module) { ::FreeLibrary(module); }
};
struct FindTraits {
    // FindFirstFile reports failure as INVALID_HANDLE_VALUE, and its handle needs FindClose, not
    // CloseHandle.
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE find) { ::FindClose(find); }
};
struct FileTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE file) { ::CloseHandle(file); }
};
struct LocalMemoryTraits {
    static HLOCAL Invalid() { return nullptr; }
    static void Close(HLOCAL block) { ::LocalFree(block); }
};
// Processes, threads, jobs and events: none is nullptr, where a file's is INVALID_HANDLE_VALUE.
struct KernelHandleTraits {
    static HANDLE Invalid() { return nullptr; }
    static void Close(HANDLE handle) { ::CloseHandle(handle); }
};

using UniqueGdiObject = UniqueHandle<GdiObjectTraits>;
using UniqueMemoryDc = UniqueHandle<MemoryDcTraits>;
using UniqueRegKey = UniqueHandle<RegKeyTraits>;
using UniqueModule = UniqueHandle<ModuleTraits>;
using UniqueFind = UniqueHandle<FindTraits>;
using UniqueFile = UniqueHandle<FileTraits>;
using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueLocalMemory = UniqueHandle<LocalMemoryTraits>;
