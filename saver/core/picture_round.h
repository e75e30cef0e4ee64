#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>
#include "framework/cstring.h"

// "Random, each picture once": the pictures are shown in rounds, each picture once a round,
// in an order that the round's seed shuffles. A picture's place in the round is a hash of
// its name under the seed, so the order needs no list kept anywhere: the seed and the name
// shown last say how far the round has come, also in the next run of the saver. A picture
// added between changes takes its place (this round when that place is still ahead), a
// removed one simply leaves, and neither disturbs the others' places.

// The place of `name` in the round of `seed`.
uint32_t PlaceInRound(uint32_t seed, std::string_view name);

// The names a round runs over, by index, so that a folder's names need not become
// strings one by one: `count` of them, the one at `index` given by `at(index)`.
struct RoundNames {
    size_t count;
    std::function<std::string_view(size_t index)> at;
};
// The names of `names`, which must outlive the result.
RoundNames RoundNamesOf(const std::vector<CString>& names);

// Index into `names` of the picture after `current` in the round of `seed`: the smallest
// place beyond that of `current`, names deciding between equal places. An empty `current`
// starts the round. -1 when no picture lies beyond (the round is over). Empty names are
// not pictures and are passed over.
int NextInRound(const RoundNames& names, const CString& current, uint32_t seed);
int NextInRound(const std::vector<CString>& names, const CString& current, uint32_t seed);

// The next picture of the round and the seed it belongs to.
struct RoundChoice {
    int index;      // into names; -1 when names holds no picture
    uint32_t seed;  // the round's seed, new when a round began
};
// Continues the round of `seed` after `current`; when it is over, or has no seed yet (0),
// begins a new round with a seed from `newSeed` (never 0). A new round does not open with
// the picture shown last when it has another.
RoundChoice ChooseInRound(const RoundNames& names, const CString& current, uint32_t seed,
                          const std::function<uint32_t()>& newSeed);
RoundChoice ChooseInRound(const std::vector<CString>& names, const CString& current, uint32_t seed,
                          const std::function<uint32_t()>& newSeed);
