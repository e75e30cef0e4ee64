#include "tools/photos/system/monitor_maximum.h"

PictureSize LargestMonitorMaximum(int maxWidth, int maxHeight, SIZE primary, const std::vector<SIZE>& monitors) {
    const auto onMonitor = [&](SIZE monitor) {
        return MaximumSize(ShareOfPrimary(maxWidth, monitor.cx, primary.cx),
                           ShareOfPrimary(maxHeight, monitor.cy, primary.cy), RECT{0, 0, monitor.cx, monitor.cy});
    };
    const auto pixels = [](PictureSize size) { return static_cast<long long>(size.width) * size.height; };
    PictureSize largest = onMonitor(primary);
    for (SIZE monitor : monitors) {
        const PictureSize maximum = onMonitor(monitor);
        if (pixels(maximum) > pixels(largest)) largest = maximum;
    }
    return largest;
}
