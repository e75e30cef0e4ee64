#pragma once

// Transition effect codes. Codes 1 to 12 have names; only 0 to 7 have drawing steps.
enum EffectCodeValue {
    EFFECT_NONE = 0,
    EFFECT_WIPE_DOWN = 1,
    EFFECT_WIPE_ACROSS = 2,
    EFFECT_HORIZONTALS = 3,
    EFFECT_VERTICALS = 4,
    EFFECT_CAVE_IN = 5,
    EFFECT_CAVE_OUT = 6,
    EFFECT_VERTICAL_STRIPES = 7,
    EFFECT_HORIZONTAL_STRIPES = 8,
    EFFECT_SLIDE_DOWN = 9,
    EFFECT_SLIDE_ACROSS = 10,
    EFFECT_SMALL_RANDOM_BLOCKS = 11,
    EFFECT_LARGE_RANDOM_BLOCKS = 12,
};

// The range of codes the Transitions page offers and the automatic variation cycles through.
constexpr int FIRST_ANIMATED_EFFECT = EFFECT_WIPE_DOWN;
constexpr int LAST_ANIMATED_EFFECT = EFFECT_VERTICAL_STRIPES;
constexpr int LAST_NAMED_EFFECT = EFFECT_LARGE_RANDOM_BLOCKS;

// The name shown for a code; the empty string for a code without a name (0 and anything
// outside 1 to 12). Never NULL.
const char* EffectName(int code);

// The code of a name, compared exactly (case and whole string); 0 for an unknown name or NULL.
int EffectCode(const char* name);
