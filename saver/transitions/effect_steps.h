#pragma once

// Pacing shared by the reveal and the erase: how many lines a wipe or a stripe pass draws
// before it pauses, and how long the pause lasts.
constexpr int WIPE_LINES_PER_PAUSE = 4;
constexpr int STRIPE_ROWS_PER_PAUSE = 31;
constexpr int TRANSITION_PAUSE_MS = 1;

// Counts drawn lines and says when a pause is due (after every `linesPerPause` lines). One
// counter serves a whole phase, so the two stripe passes share it.
class LineCounter {
public:
    explicit LineCounter(int linesPerPause) : m_linesPerPause(linesPerPause) {}
    bool LineDrawn() {
        if (++m_count < m_linesPerPause)
            return false;
        m_count = 0;
        return true;
    }

private:
    int m_linesPerPause;
    int m_count = 0;
};

// The pattern that actually draws for `code` on an area `width` pixels wide. Codes without
// drawing steps (8 to 12 and anything outside 0 to 7) would leave the area untouched, so they
// draw as code 0; so does "Vertical Stripes" on an area too narrow for even one slot (less than 2
// pixels), where its slot width would divide by zero.
int DrawnEffect(int code, int width);

// Slot geometry of "Vertical Stripes" for an area `width` pixels wide (at least 2).
struct StripeSlots {
    int count;  // width / 2
    int width;  // width / count + 1
};
StripeSlots VerticalStripeSlots(int width);

// Half the shorter side and the half-sizes of the bar at the centre from which "Cave In"
// (reveal) and "Cave Out" (erase) grow: two pixels thick, and as long as the difference of
// the sides along the longer one.
struct CentreBar {
    int half;
    int dx;
    int dy;
};
CentreBar CentreBarOf(int width, int height);
