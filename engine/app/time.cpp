/*
 * Derives game time and unscaled time from the host's monotonic clock and deals out fixed physics
 * steps. `BeginFrame` moves both times on, and `NextStep` is then called until it returns false.
 * While it returns true, `Delta` and `Now` answer for the step instead of the frame.
 */
#include "engine/app/time.h"

#include <algorithm>
#include <utility>

#include "engine/app/engine.h"
#include "engine/core/app_static.h"
#include "engine/platform/host.h"

namespace {

// FIXED_STEP without the error of a float, which would add up over a run.
constexpr double EXACT_STEP = 0.02;
// Summed frame times can end a hair below a multiple of the step; this still lets that step run in
// its own frame.
constexpr double STEP_TOLERANCE = 1e-7;

struct Clocks {
    double hostStart = 0;
    double hostLastFrame = 0;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    int frameCap = 60;
    int64_t steps = 0;
    bool inStep = false;
};

AppStatic<Clocks> clocks;

double HostTime() {
    return Engine::GetHost().GetClock().Monotonic();
}

} // namespace

float Time::Delta() {
    return clocks->inStep ? FIXED_STEP : clocks->delta;
}

float Time::UnscaledDelta() {
    return clocks->unscaledDelta;
}

double Time::Now() {
    return clocks->inStep ? double(clocks->steps) * EXACT_STEP : clocks->now;
}

double Time::UnscaledNow() {
    return clocks->unscaledNow;
}

double Time::Real() {
    return HostTime() - clocks->hostStart;
}

int Time::FrameCount() {
    return clocks->frame;
}

float Time::Scale() {
    return clocks->scale;
}

void Time::SetScale(float scale) {
    // Negative numbers and NaN fail the comparison and become 0.
    clocks->scale = scale > 0 ? std::min(scale, MAX_SCALE) : 0;
}

int Time::FrameCap() {
    return clocks->frameCap;
}

void Time::SetFrameCap(int framesPerSecond) {
    clocks->frameCap = std::max(framesPerSecond, 1);
}

bool Time::InPhysicsStep() {
    return clocks->inStep;
}

float Time::StepFraction() {
    // The lower bound matters when the tolerance let a step run slightly ahead of `now`.
    return float(std::clamp(clocks->now / EXACT_STEP - double(clocks->steps), 0.0, 1.0));
}

void Time::Start() {
    clocks->hostStart = clocks->hostLastFrame = HostTime();
}

void Time::BeginFrame() {
    const double previous = std::exchange(clocks->hostLastFrame, HostTime());
    const double elapsed = clocks->hostLastFrame - previous;
    // The cap comes before the scale: a stall of 2 s at scale 2 adds about 0.67 s of game time,
    // but the full 2 s of unscaled time.
    const double scaled = std::min<double>(elapsed, MAX_FRAME) * clocks->scale;
    clocks->unscaledDelta = float(elapsed);
    clocks->unscaledNow += elapsed;
    clocks->delta = float(scaled);
    clocks->now += scaled;
    ++clocks->frame;
}

void Time::SkipGap() {
    clocks->hostLastFrame = HostTime();
}

bool Time::NextStep() {
    // At scale 0 the steps still due stay uncounted and run once the scale is positive again.
    clocks->inStep = clocks->scale > 0 && double(clocks->steps + 1) * EXACT_STEP <= clocks->now + STEP_TOLERANCE;
    clocks->steps += clocks->inStep;
    return clocks->inStep;
}
