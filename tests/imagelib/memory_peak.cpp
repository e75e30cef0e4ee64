/*
 * Runs a callback and reports how far the peak working set then exceeds the working set measured
 * before it.
 */
#include "tests/imagelib/memory_peak.h"

#include <psapi.h>

namespace {
PROCESS_MEMORY_COUNTERS MemoryNow() {
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters;
}
}

SIZE_T PeakMemoryGrowthDuring(const std::function<void()>& work) {
    const SIZE_T before = MemoryNow().WorkingSetSize;
    work();
    const SIZE_T peak = MemoryNow().PeakWorkingSetSize;
    // SIZE_T is unsigned, so a plain subtraction could wrap to a huge value.
    return peak > before ? peak - before : 0;
}
