// Global and local memory blocks. Every block lives in its own heap allocation of exactly
// the requested size, so the sanitizers see any access past its end; a movable block that
// is reallocated always moves, so a pointer kept from before the move is caught as well.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unordered_map>

#include "tests/host/winstub/census.h"
#include "tests/host/winstub/live_objects.h"

namespace {

struct Block {
    unsigned char* data;
    SIZE_T size;
    bool movable;
    int locks;
};

// Handles of movable blocks are small numbers of their own, never addresses, so mixing
// up a handle and a pointer is noticed.
class BlockTable {
public:
    HANDLE Add(SIZE_T bytes, UINT flags) {
        Block block{Allocate(bytes, flags & GMEM_ZEROINIT), bytes, (flags & GMEM_MOVEABLE) != 0, 0};
        if (!block.data) return nullptr;
        HANDLE handle = block.movable ? reinterpret_cast<HANDLE>(m_nextHandle += 16) : block.data;
        m_blocks[handle] = block;
        m_byAddress[block.data] = handle;
        return handle;
    }

    Block* Find(HANDLE handle) {
        const auto found = m_blocks.find(handle);
        return found == m_blocks.end() ? nullptr : &found->second;
    }

    HANDLE HandleOf(const void* memory) const {
        const auto found = m_byAddress.find(memory);
        return found == m_byAddress.end() ? nullptr : found->second;
    }

    bool Resize(HANDLE handle, Block& block, SIZE_T bytes, UINT flags) {
        unsigned char* moved = Allocate(bytes, 0);
        if (!moved) return false;
        const SIZE_T kept = bytes < block.size ? bytes : block.size;
        if (kept) std::memcpy(moved, block.data, kept);
        if (bytes > block.size && (flags & GMEM_ZEROINIT)) std::memset(moved + block.size, 0, bytes - block.size);
        m_byAddress.erase(block.data);
        std::free(block.data);
        block.data = moved;
        block.size = bytes;
        m_byAddress[moved] = handle;
        return true;
    }

    void Remove(HANDLE handle) {
        const auto found = m_blocks.find(handle);
        m_byAddress.erase(found->second.data);
        std::free(found->second.data);
        m_blocks.erase(found);
    }

    size_t Count() const { return m_blocks.size(); }

private:
    static unsigned char* Allocate(SIZE_T bytes, bool zero) {
        // A block of 0 bytes still gets an address of its own, as on Windows.
        const SIZE_T size = bytes ? bytes : 1;
        if (zero) return static_cast<unsigned char*>(std::calloc(size, 1));
        // Fresh memory that is not asked to be zero holds a fixed pattern, not whatever the
        // heap had, so runs repeat exactly.
        auto* data = static_cast<unsigned char*>(std::malloc(size));
        if (data) std::memset(data, 0xA5, size);
        return data;
    }

    std::unordered_map<HANDLE, Block> m_blocks;
    std::unordered_map<const void*, HANDLE> m_byAddress;
    uintptr_t m_nextHandle = 0x10000;
};

std::mutex g_lock;
BlockTable& Globals() {
    static BlockTable table;
    return table;
}
BlockTable& Locals() {
    static BlockTable table;
    return table;
}

// Very large requests fail as they would for a 32-bit-era program instead of exhausting
// the machine; the saver must cope with a failed allocation anyway.
constexpr SIZE_T kLargestBlock = SIZE_T(1) << 31;

HANDLE AllocateIn(BlockTable& table, UINT flags, SIZE_T bytes) {
    if (bytes >= kLargestBlock) return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    return table.Add(bytes, flags);
}

LPVOID LockIn(BlockTable& table, const char* call, HANDLE handle) {
    std::lock_guard<std::mutex> guard(g_lock);
    Block* block = table.Find(handle);
    if (!block) WinStubMisuse(call, "handle of no live block");
    if (block->movable) ++block->locks;
    return block->data;
}

BOOL UnlockIn(BlockTable& table, const char* call, HANDLE handle) {
    std::lock_guard<std::mutex> guard(g_lock);
    Block* block = table.Find(handle);
    if (!block) WinStubMisuse(call, "handle of no live block");
    if (!block->movable) return TRUE;
    if (block->locks == 0) WinStubMisuse(call, "block is not locked");
    return --block->locks > 0;
}

HANDLE FreeIn(BlockTable& table, const char* call, HANDLE handle) {
    if (!handle) return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    if (!table.Find(handle)) WinStubMisuse(call, "handle of no live block (freed twice?)");
    table.Remove(handle);
    return nullptr;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) { return AllocateIn(Globals(), flags, bytes); }

HGLOBAL GlobalReAlloc(HGLOBAL handle, SIZE_T bytes, UINT flags) {
    if (bytes >= kLargestBlock) return nullptr;
    std::lock_guard<std::mutex> guard(g_lock);
    Block* block = Globals().Find(handle);
    if (!block) WinStubMisuse("GlobalReAlloc", "handle of no live block");
    // A locked or fixed block may only move when the caller allows it.
    const bool mayMove = (block->movable && block->locks == 0) || (flags & GMEM_MOVEABLE);
    if (!mayMove && bytes > block->size) return nullptr;
    if (!mayMove) {
        block->size = bytes;
        return handle;
    }
    if (!block->movable) {
        // A fixed block that moves gets a new handle, which is its new address.
        const HANDLE moved = Globals().Add(bytes, flags & GMEM_ZEROINIT);
        if (!moved) return nullptr;
        Block* target = Globals().Find(moved);
        std::memcpy(target->data, block->data, bytes < block->size ? bytes : block->size);
        Globals().Remove(handle);
        return moved;
    }
    return Globals().Resize(handle, *block, bytes, flags) ? handle : nullptr;
}

LPVOID GlobalLock(HGLOBAL handle) { return LockIn(Globals(), "GlobalLock", handle); }
BOOL GlobalUnlock(HGLOBAL handle) { return UnlockIn(Globals(), "GlobalUnlock", handle); }
HGLOBAL GlobalFree(HGLOBAL handle) { return FreeIn(Globals(), "GlobalFree", handle); }

HGLOBAL GlobalHandle(LPCVOID memory) {
    std::lock_guard<std::mutex> guard(g_lock);
    return Globals().HandleOf(memory);
}

SIZE_T GlobalSize(HGLOBAL handle) {
    std::lock_guard<std::mutex> guard(g_lock);
    Block* block = Globals().Find(handle);
    return block ? block->size : 0;
}

HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) { return AllocateIn(Locals(), flags, bytes); }
LPVOID LocalLock(HLOCAL handle) { return LockIn(Locals(), "LocalLock", handle); }
BOOL LocalUnlock(HLOCAL handle) { return UnlockIn(Locals(), "LocalUnlock", handle); }
HLOCAL LocalFree(HLOCAL handle) { return FreeIn(Locals(), "LocalFree", handle); }

size_t LiveGlobalBlocks() {
    std::lock_guard<std::mutex> guard(g_lock);
    return Globals().Count();
}

size_t LiveLocalBlocks() {
    std::lock_guard<std::mutex> guard(g_lock);
    return Locals().Count();
}
