#include "saver/core/picture_round.h"

namespace {
// New seeds are drawn a few times at most to keep the picture shown last from opening a
// round; after all of them (for two pictures a chance of 1 in 2^32) it opens the round.
constexpr int kSeedTries = 32;

bool Before(uint32_t place, std::string_view name, uint32_t otherPlace, std::string_view otherName) {
    if (place != otherPlace) return place < otherPlace;
    return name < otherName;
}
}  // namespace

RoundNames RoundNamesOf(const std::vector<CString>& names) {
    return {names.size(), [&names](size_t index) { return std::string_view(names[index].str()); }};
}

uint32_t PlaceInRound(uint32_t seed, std::string_view name) {
    // FNV-1a over the name from a seed-dependent start, then a finalising mix so that
    // names differing in their last letter land far apart.
    uint32_t hash = 2166136261u ^ (seed * 0x9E3779B9u);
    for (const char ch : name) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 16777619u;
    }
    hash ^= seed;
    hash ^= hash >> 16;
    hash *= 0x85EBCA6Bu;
    hash ^= hash >> 13;
    hash *= 0xC2B2AE35u;
    hash ^= hash >> 16;
    return hash;
}

int NextInRound(const RoundNames& names, const CString& current, uint32_t seed) {
    const bool fromStart = current.IsEmpty();
    const std::string_view currentName = current.str();
    const uint32_t currentPlace = fromStart ? 0 : PlaceInRound(seed, currentName);
    int next = -1;
    uint32_t nextPlace = 0;
    std::string_view nextName;
    for (size_t i = 0; i < names.count; ++i) {
        const std::string_view name = names.at(i);
        if (name.empty()) continue;
        const uint32_t place = PlaceInRound(seed, name);
        if (!fromStart && !Before(currentPlace, currentName, place, name)) continue;
        if (next < 0 || Before(place, name, nextPlace, nextName)) {
            next = static_cast<int>(i);
            nextPlace = place;
            nextName = name;
        }
    }
    return next;
}

int NextInRound(const std::vector<CString>& names, const CString& current, uint32_t seed) {
    return NextInRound(RoundNamesOf(names), current, seed);
}

RoundChoice ChooseInRound(const RoundNames& names, const CString& current, uint32_t seed,
                          const std::function<uint32_t()>& newSeed) {
    if (seed != 0) {
        const int next = NextInRound(names, current, seed);
        if (next >= 0) return {next, seed};
    }
    RoundChoice choice = {-1, seed};
    for (int attempt = 0; attempt < kSeedTries; ++attempt) {
        uint32_t fresh = newSeed();
        if (fresh == 0) fresh = 1;
        choice = {NextInRound(names, CString(), fresh), fresh};
        if (choice.index < 0 || current.str() != names.at(static_cast<size_t>(choice.index))) break;
    }
    return choice;
}

RoundChoice ChooseInRound(const std::vector<CString>& names, const CString& current, uint32_t seed,
                          const std::function<uint32_t()>& newSeed) {
    return ChooseInRound(RoundNamesOf(names), current, seed, newSeed);
}
