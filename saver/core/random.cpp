/*
 * Gives access to one generator, created on first use; until it is seeded, each run draws the same
 * sequence from state 1.
 */
#include "saver/core/random.h"

#include <ctime>

RandomGenerator& ProcessRandom() {
    static RandomGenerator generator;
    return generator;
}

void SeedRandom(uint32_t seed) { ProcessRandom().Seed(seed); }

int NextRandom() { return ProcessRandom().Next(); }

void SeedRandomFromClock() {
    // Seeding twice within one second restarts the same sequence.
    SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
    NextRandom();
    NextRandom();
}
