#pragma once
#include <windows.h>

#include <functional>

// How far the process's peak working set rises above what it held before `work` ran: the most
// memory `work` can have had in use at once (each test runs in a process of its own, so no
// earlier peak hides it).
SIZE_T PeakMemoryGrowthDuring(const std::function<void()>& work);
