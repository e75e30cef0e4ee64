#pragma once
#include <string>

// Milliseconds of the fastest of `runs` calls of `work` (the fastest run is the one least
// disturbed by other work on a shared machine).
template <class Work>
double FastestMilliseconds(int runs, Work work);

// Times two kinds of work in turns (a, b, a, b ...) so that both meet the same load on a
// shared machine; gives the fastest run of each, negative when a run failed.
template <class WorkA, class WorkB>
void FastestInTurns(int runs, WorkA a, WorkB b, double* fastestA, double* fastestB);

double NowMilliseconds();

// Runs a program to its end with its output discarded; false when it failed.
bool RunProgram(const std::string& program, const std::string& arguments);

template <class Work>
double FastestMilliseconds(int runs, Work work) {
    double best = -1;
    for (int i = 0; i < runs; ++i) {
        const double start = NowMilliseconds();
        if (!work()) return -1;
        const double spent = NowMilliseconds() - start;
        if (best < 0 || spent < best) best = spent;
    }
    return best;
}

template <class WorkA, class WorkB>
void FastestInTurns(int runs, WorkA a, WorkB b, double* fastestA, double* fastestB) {
    *fastestA = *fastestB = -1;
    for (int i = 0; i < runs; ++i) {
        const double timeA = FastestMilliseconds(1, a);
        const double timeB = FastestMilliseconds(1, b);
        if (timeA < 0 || timeB < 0) {
            *fastestA = *fastestB = -1;
            return;
        }
        if (*fastestA < 0 || timeA < *fastestA) *fastestA = timeA;
        if (*fastestB < 0 || timeB < *fastestB) *fastestB = timeB;
    }
}
