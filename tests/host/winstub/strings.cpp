// String comparison, message boxes, string resources and the tick count of the host build.
#include <windows.h>

#include <chrono>
#include <cstring>

namespace {

// Sort class of a byte in the string sort: punctuation and blanks first, then digits,
// then letters (either case alike), then everything beyond ASCII.
int SortClass(unsigned char ch) {
    if (ch >= '0' && ch <= '9') return 1;
    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) return 2;
    return ch < 128 ? 0 : 3;
}

unsigned char Fold(unsigned char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<unsigned char>(ch + 32) : ch; }

int Sign(int value) { return value < 0 ? -1 : value > 0 ? 1 : 0; }

int ComparePrimary(const unsigned char* a, int lengthA, const unsigned char* b, int lengthB) {
    const int common = lengthA < lengthB ? lengthA : lengthB;
    for (int i = 0; i < common; ++i) {
        const int byClass = SortClass(a[i]) - SortClass(b[i]);
        if (byClass) return Sign(byClass);
        const int byLetter = Fold(a[i]) - Fold(b[i]);
        if (byLetter) return Sign(byLetter);
    }
    return Sign(lengthA - lengthB);
}

// Equal apart from case: the first difference decides, lower case before upper case.
int CompareCase(const unsigned char* a, const unsigned char* b, int length) {
    for (int i = 0; i < length; ++i) {
        if (a[i] != b[i]) return a[i] > b[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace

// The ASCII part of the system's string sort, which is all that picture names need here.
int CompareStringA(LCID, DWORD flags, LPCSTR a, int lengthA, LPCSTR b, int lengthB) {
    if (!a || !b) return 0;
    if (lengthA < 0) lengthA = static_cast<int>(std::strlen(a));
    if (lengthB < 0) lengthB = static_cast<int>(std::strlen(b));
    const auto* ua = reinterpret_cast<const unsigned char*>(a);
    const auto* ub = reinterpret_cast<const unsigned char*>(b);
    int order = ComparePrimary(ua, lengthA, ub, lengthB);
    if (order == 0 && !(flags & NORM_IGNORECASE)) order = CompareCase(ua, ub, lengthA);
    return order < 0 ? CSTR_LESS_THAN : order > 0 ? CSTR_GREATER_THAN : CSTR_EQUAL;
}

// Nobody is there to answer a message box in a host test: it is taken as confirmed.
int MessageBoxA(HWND, LPCSTR, LPCSTR, UINT) { return IDOK; }

HMODULE GetModuleHandleA(LPCSTR) { return nullptr; }

// Host programs carry no string table, so every resource is missing.
int LoadStringA(HINSTANCE, UINT, LPSTR buffer, int size) {
    if (buffer && size > 0) buffer[0] = '\0';
    return 0;
}

DWORD GetTickCount(void) {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
