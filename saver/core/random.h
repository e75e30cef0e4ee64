#pragma once
#include <cstdint>

constexpr int RANDOM_MAX = 32767;

// The linear congruential generator of the slideshow: state × 214013 + 2531011 (mod 2^32),
// each number being bits 16 to 30 of the new state.
struct RandomGenerator {
    uint32_t state = 1;

    void Seed(uint32_t seed) { state = seed; }
    int Next() {
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

// The one generator shared by the whole process: picture order, random positions and the
// random first transition draw from it in turn.
RandomGenerator& ProcessRandom();
void SeedRandom(uint32_t seed);
int NextRandom();
// Seeds with the current time in whole seconds and discards two numbers, as every fresh
// random choice of the slideshow starts.
void SeedRandomFromClock();
