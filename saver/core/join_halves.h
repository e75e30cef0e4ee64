#pragma once
#include <windows.h>

// A size or time that Windows gives in two 32-bit halves.
inline unsigned long long JoinHalves(DWORD high, DWORD low) { return static_cast<unsigned long long>(high) << 32 | low; }
// A FILETIME as one count of 100-nanosecond ticks.
inline unsigned long long FileTimeTicks(const FILETIME& time) { return JoinHalves(time.dwHighDateTime, time.dwLowDateTime); }
