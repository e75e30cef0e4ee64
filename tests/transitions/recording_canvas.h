#pragma once
#include <ostream>
#include <vector>

#include "saver/transitions/transition_canvas.h"

// One drawing step of an effect as the plan produced it: a copy (x, y, width, height in
// picture coordinates), a fill (left, top, right, bottom) or a pause.
struct EffectStep {
    enum Kind { COPY, FILL, PAUSE };
    Kind kind;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;

    friend bool operator==(const EffectStep& x, const EffectStep& y) {
        return x.kind == y.kind && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
    }
    friend void PrintTo(const EffectStep& step, std::ostream* out) {
        static const char* const kinds[] = {"Copy", "Fill", "Pause"};
        *out << kinds[step.kind] << "(" << step.a << ", " << step.b << ", " << step.c << ", " << step.d << ")";
    }
};

inline EffectStep CopyStep(int x, int y, int width, int height) {
    return {EffectStep::COPY, x, y, width, height};
}
inline EffectStep FillStep(int left, int top, int right, int bottom) {
    return {EffectStep::FILL, left, top, right, bottom};
}

// Records an effect's steps; when `abortAtPause` is n > 0 the n-th pause raises the abort
// flag, as a close request met in that pause would.
class RecordingCanvas : public TransitionCanvas {
public:
    explicit RecordingCanvas(int abortAtPause = 0) : m_abortAtPause(abortAtPause) {}

    void Copy(int x, int y, int width, int height) override { steps.push_back({EffectStep::COPY, x, y, width, height}); }
    void Fill(int left, int top, int right, int bottom) override {
        steps.push_back({EffectStep::FILL, left, top, right, bottom});
    }
    void Pause() override {
        steps.push_back({EffectStep::PAUSE});
        if (++m_pauses == m_abortAtPause)
            m_aborted = true;
    }
    bool Aborted() const override { return m_aborted; }

    int Count(EffectStep::Kind kind) const {
        int count = 0;
        for (const EffectStep& step : steps)
            count += step.kind == kind;
        return count;
    }

    std::vector<EffectStep> steps;

private:
    int m_abortAtPause;
    int m_pauses = 0;
    bool m_aborted = false;
};
