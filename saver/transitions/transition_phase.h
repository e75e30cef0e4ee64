#pragma once
#include <windows.h>

// Marks an erase or reveal phase as running for one scope. The pauses of a phase dispatch
// messages, so a paint can run a whole phase inside another; the flag is put back to what it
// was, so it stays set until the outer phase ends and the timer handler keeps ignoring ticks.
class TransitionPhase {
public:
    explicit TransitionPhase(BOOL& inTransition) : m_inTransition(inTransition), m_previous(inTransition) {
        m_inTransition = TRUE;
    }
    ~TransitionPhase() { m_inTransition = m_previous; }
    TransitionPhase(const TransitionPhase&) = delete;
    TransitionPhase& operator=(const TransitionPhase&) = delete;

private:
    BOOL& m_inTransition;
    BOOL m_previous;
};
