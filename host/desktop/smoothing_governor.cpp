#include "host/desktop/smoothing_governor.h"

namespace {

// Milliseconds. Smoothing gives way well before the game would lower its resolution.
constexpr double QUICK_FRAME = 4;
constexpr double SLOW_FRAME = 11;
constexpr int SLOW_FRAMES = 4; // fewer in a row are a hiccup

} // namespace

bool SmoothingGovernor::Judge(double milliseconds) {
    const bool speaksForChange = smoothing ? milliseconds > SLOW_FRAME : milliseconds < QUICK_FRAME;
    evidence = speaksForChange ? evidence + 1 : 0;
    if (evidence < (smoothing ? SLOW_FRAMES : patience)) return smoothing;

    if (smoothing) patience *= 2;
    evidence = 0;
    return smoothing = !smoothing;
}
