/*
 * Maps a random number or the previous code to the next effect code.
 */
#include "saver/transitions/effect_choice.h"

#include "saver/core/random.h"
#include "saver/transitions/effect_names.h"

int EffectFromRandom(int r) {
    // Multiplying first keeps the integer division from losing the range.
    return r * 6 / RANDOM_MAX + 1;
}

int NextAutomaticEffect(int code) {
    if (code == EFFECT_NONE)
        return EFFECT_NONE;
    if (code >= LAST_ANIMATED_EFFECT)
        return FIRST_ANIMATED_EFFECT;
    return code + 1;
}
