/*
 * Decides which pattern can be drawn and works out its slot or bar sizes.
 */
#include "saver/transitions/effect_steps.h"

#include "saver/transitions/effect_names.h"

int DrawnEffect(int code, int width) {
    if (code < EFFECT_NONE || code > LAST_ANIMATED_EFFECT)
        return EFFECT_NONE;
    if (code == EFFECT_VERTICAL_STRIPES && width / 2 <= 0)
        return EFFECT_NONE;
    return code;
}

StripeSlots VerticalStripeSlots(int width) {
    const int count = width / 2;
    // A width of 101 gives 50 slots of 3 pixels.
    return StripeSlots{count, width / count + 1};
}

CentreBar CentreBarOf(int width, int height) {
    const int half = (width < height ? width : height) / 2;
    // 800 by 600 gives half 300, dx 100 and dy 1.
    if (width > height)
        return CentreBar{half, (width - 2 * half) / 2, 1};
    return CentreBar{half, 1, (height - 2 * half) / 2};
}
