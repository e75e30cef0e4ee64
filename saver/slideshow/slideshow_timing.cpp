#include "saver/slideshow/slideshow_timing.h"

#include <algorithm>
#include <climits>

#include "saver/settings/dpi_units.h"

namespace {
constexpr int kCenteredInterval = 1000;
// This is 2147483 seconds; times 1000 it still fits an int.
constexpr int kLongestChangeSeconds = 0x7FFFFFFF / 1000;

int SpeedInterval(int speed) {
    if (speed < 0) speed = 0;
    if (speed > 100) speed = 100;
    // Speed 90 gives 300 ms. Speed 100 gives 0, which SetTimer raises to its own minimum.
    return (100 - speed) * 30;
}
}  // namespace

MovementMode MovementOf(int movement) {
    if (movement == MOVEMENT_FLOAT || movement == MOVEMENT_RANDOM) return static_cast<MovementMode>(movement);
    return MOVEMENT_CENTERED;
}

UINT MoveInterval(int movement, int floatSpeed, int randomSpeed) {
    switch (MovementOf(movement)) {
    case MOVEMENT_FLOAT: return static_cast<UINT>(SpeedInterval(floatSpeed));
    case MOVEMENT_RANDOM: return static_cast<UINT>(SpeedInterval(randomSpeed));
    case MOVEMENT_CENTERED: break;
    }
    return kCenteredInterval;
}

FloatPace FloatPaceAtDpi(UINT interval, int dpi) {
    constexpr UINT kShortestTimer = 10;  // USER_TIMER_MINIMUM
    constexpr int kLargestMultiple = 100;
    if (dpi <= 0) dpi = STORED_DPI;
    const int multiple = std::min(kLargestMultiple, std::max(1, (dpi + STORED_DPI / 2) / STORED_DPI));
    const int step = multiple * dpi;
    if (multiple == 1) return {step, interval};
    return {step, std::max(interval, kShortestTimer) * multiple};
}

int WholePixelsOfStep(int stepIn96ths, int* carried) {
    const int total = stepIn96ths + *carried;
    *carried = total % STORED_DPI;
    return total / STORED_DPI;
}

int FirstChangeDelay(int interval, int position, int count) {
    if (count <= 1 || position <= 0) return interval;
    // With an interval of 10000 and three windows, position 1 waits 13333 ms and position 2 waits
    // 16666. The 64-bit product cannot overflow before the division.
    const long long delay = interval + static_cast<long long>(interval) * (position % count) / count;
    return delay > INT_MAX ? INT_MAX : static_cast<int>(delay);
}

int ChangeInterval(int change, int changeTime) {
    if (change != CHANGE_AFTER_SECONDS) return 0;
    if (changeTime < 1) changeTime = 1;
    if (changeTime > kLongestChangeSeconds) changeTime = kLongestChangeSeconds;
    return changeTime * 1000;
}
