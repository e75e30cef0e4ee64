/*
 * Translates between effect codes and names through one table, whose order must match the enum
 * values.
 */
#include "saver/transitions/effect_names.h"

#include <cstring>

namespace {

// Indexed by code; index 0 has no name.
const char* const kEffectNames[LAST_NAMED_EFFECT + 1] = {
    "",
    "Wipe Down",
    "Wipe Across",
    "Horizontals",
    "Verticals",
    "Cave In",
    "Cave Out",
    "Vertical Stripes",
    "Horizontal Stripes",
    "Slide Down",
    "Slide Across",
    "Small Random Blocks",
    "Large Random Blocks",
};

}  // namespace

const char* EffectName(int code) {
    // The range check keeps the index inside the table.
    if (code < FIRST_ANIMATED_EFFECT || code > LAST_NAMED_EFFECT)
        return "";
    return kEffectNames[code];
}

int EffectCode(const char* name) {
    if (name == nullptr || *name == '\0')
        return EFFECT_NONE;
    // Starting at 1 skips the blank entry; "Cave Out" returns 6.
    for (int code = FIRST_ANIMATED_EFFECT; code <= LAST_NAMED_EFFECT; ++code) {
        if (std::strcmp(kEffectNames[code], name) == 0)
            return code;
    }
    return EFFECT_NONE;
}
