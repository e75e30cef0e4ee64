/*
 * Checks, without a window, the rules that decide what input does to the running saver. The tick
 * and message tables hold independent cases, while the mouse test passes one reference through all
 * its calls and so depends on their order.
 */
#include <gtest/gtest.h>

#include "saver/app/input_guard.h"

namespace {

TEST(ElapsedTicksTest, CountsAcrossTheWrapOfTheTickCounter) {
    struct Case { DWORD start, now, elapsed; };
    // 0xFFFFFFF0 is 16 ticks before the wrap and 0x10 is 16 after it, 0x20 together. Likewise
    // 0xFFFFFF9C is 100 before it, so 99 gives 199.
    const Case cases[] = {{100, 300, 200}, {0, 0, 0}, {0xFFFFFFF0u, 0x10, 0x20}, {0xFFFFFFFFu, 0, 1},
                          {0xFFFFFF9Cu, 99, 199}, {5, 0xFFFFFFFFu, 0xFFFFFFFAu}};
    for (const Case& c : cases) EXPECT_EQ(ElapsedTicks(c.start, c.now), c.elapsed) << c.start << " " << c.now;
}

TEST(MouseReferenceTest, FirstMoveOnlyRecordsAndMoreThanOnePixelCloses) {
    MouseReference reference;
    EXPECT_FALSE(MouseMoveAsksToClose(reference, {512, 384}));  // the first move after showing
    EXPECT_FALSE(MouseMoveAsksToClose(reference, {513, 384}));  // one pixel
    // Measured from (512, 384) and not from the last position: from (513, 384) it would be two
    // pixels and would close.
    EXPECT_FALSE(MouseMoveAsksToClose(reference, {512, 385}));  // still one pixel from the reference
    EXPECT_TRUE(MouseMoveAsksToClose(reference, {513, 385}));   // two in total
    // Asking to close forgets the reference, so if the saver stays open, a pointer that is now
    // elsewhere does not ask again at once.
    EXPECT_FALSE(reference.known);
    // After a move that asked to close, the next move only records again.
    EXPECT_FALSE(MouseMoveAsksToClose(reference, {900, 10}));
    // |898 - 900| + 0 = 2, counted from the newly recorded point.
    EXPECT_TRUE(MouseMoveAsksToClose(reference, {898, 10}));
}

TEST(ClassifyInputTest, KeysButtonsAndActivation) {
    struct Case { UINT message; WPARAM wParam; InputResponse response; };
    // F9 changes the picture only as WM_KEYDOWN; with Alt it closes like other keys. Of the two
    // activation cases, only losing it closes.
    const Case cases[] = {
        {WM_KEYDOWN, VK_F9, InputResponse::NextPicture},
        {WM_KEYDOWN, VK_SPACE, InputResponse::Close},
        {WM_KEYDOWN, VK_ESCAPE, InputResponse::Close},
        {WM_LBUTTONDOWN, MK_LBUTTON, InputResponse::Close},
        {WM_RBUTTONDOWN, MK_RBUTTON, InputResponse::Close},
        {WM_MBUTTONDOWN, MK_MBUTTON, InputResponse::Close},
        {WM_SYSKEYDOWN, VK_F9, InputResponse::Close},
        {WM_SYSKEYDOWN, VK_TAB, InputResponse::Close},
        {WM_ACTIVATEAPP, FALSE, InputResponse::Close},
        {WM_ACTIVATEAPP, TRUE, InputResponse::PassOn},
        {WM_KEYUP, VK_SPACE, InputResponse::PassOn},
        {WM_TIMER, 3, InputResponse::PassOn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyInput(c.message, c.wParam), c.response) << std::hex << c.message << " " << c.wParam;
}

}  // namespace
