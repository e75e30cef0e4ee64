#include <gtest/gtest.h>

#include "tools/photos/system/monitor_maximum.h"

namespace {

TEST(MonitorMaximum, PicturesAreMadeForTheLargestMonitorsMaximum) {
    const struct {
        int maxWidth, maxHeight;
        SIZE primary;
        std::vector<SIZE> monitors;
        PictureSize expected;
    } cases[] = {
        {1536, 864, {1920, 1080}, {{1920, 1080}}, {1536, 864}},                // one monitor: its own maximum
        {1536, 864, {1920, 1080}, {{1920, 1080}, {3840, 2160}}, {3072, 1728}}, // a 4K monitor beside: the same share
        {2048, 1152, {2560, 1440}, {{2560, 1440}, {1280, 1024}}, {2048, 1152}},// a smaller one beside changes nothing
        {5000, 5000, {1920, 1080}, {{1920, 1080}, {2560, 1440}}, {2560, 1440}},// capped by the largest monitor
        {0, 0, {1024, 768}, {{1024, 768}, {1920, 1200}}, {1920, 1200}},        // no maximum of its own: the monitor
        {819, 614, {1024, 768}, {}, {819, 614}},                               // no monitor listed: the primary's
    };
    for (const auto& c : cases) {
        const PictureSize box = LargestMonitorMaximum(c.maxWidth, c.maxHeight, c.primary, c.monitors);
        EXPECT_EQ(box.width, c.expected.width) << c.expected.width << "x" << c.expected.height;
        EXPECT_EQ(box.height, c.expected.height) << c.expected.width << "x" << c.expected.height;
    }
}

}  // namespace
