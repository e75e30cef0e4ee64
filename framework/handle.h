#pragma once
#include <utility>

// Owner of one handle: closes it exactly once, moves but never copies.
// Traits supply `static Handle Invalid()` and `static void Close(Handle)`.
template <class Traits>
class UniqueHandle {
public:
    using Handle = decltype(Traits::Invalid());

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : m_handle(handle) {}
    ~UniqueHandle() { reset(); }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }

    Handle get() const { return m_handle; }
    explicit operator bool() const { return m_handle != Traits::Invalid(); }
    Handle release() { Handle handle = m_handle; m_handle = Traits::Invalid(); return handle; }
    void reset(Handle handle = Traits::Invalid()) {
        if (m_handle != Traits::Invalid()) Traits::Close(m_handle);
        m_handle = handle;
    }

private:
    Handle m_handle = Traits::Invalid();
};
