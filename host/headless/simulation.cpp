/*
 * Drives the engine by hand: each step advances the simulated clock by one frame, runs one waiting
 * job and then one engine frame. The taps, drags and presses report input to the host and then
 * step, so that frames pass with it in place. The host outlives the engine, which lets several
 * launches share a profile.
 */
#include "host/headless/simulation.h"

namespace {

int FramesIn(double seconds) {
    // The small allowance keeps a rounding error from adding a frame: 6.00000001 frames make 6,
    // while 6.6 make 7.
    return Math::CeilToInt(seconds / Simulation::FRAME_TIME - 1e-4);
}

} // namespace

void Simulation::Launch() {
    Kill();
    host.keyValueStore.Reload();
    engine.emplace(host, options);
    if (afterLaunch) afterLaunch();
}

void Simulation::Quit() {
    if (engine) engine->Quit();
    Kill();
}

void Simulation::Kill() {
    // Done before the engine goes, so that nothing in its destruction can still run these jobs.
    host.worker.Abandon();
    engine.reset();
}

void Simulation::Step(int frames) {
    for (; frames > 0; --frames) {
        host.clock.Advance(FRAME_TIME);
        if (!engine || engine->IsInBackground()) continue;
        host.worker.Tick();
        if (heldStick != Vec2(0)) Steer(heldStick);
        if (beforeFrame) beforeFrame();
        engine->Frame();
        if (engine->HasQuit()) Kill();
    }
}

void Simulation::RunFor(double seconds) {
    Step(FramesIn(seconds));
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double timeout) {
    // Tests before the first frame and after the last: a timeout of 0.05 allows 3 frames and up to
    // 4 tests.
    for (int framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        Step();
    }
    return true;
}

void Simulation::Tap(Vec2 position) {
    Drag(position, position, 0);
}

void Simulation::Drag(Vec2 from, Vec2 to, double seconds) {
    host.input.ReportTouch(Touch::MOUSE_ID, Touch::Phase::BEGAN, from);
    Step();
    // A tap needs no moves, but a drag gets at least one, so that it reaches `to`: 0.05 seconds
    // make 3 moves, at 1/3, 2/3 and 1.
    const int frames = std::max(FramesIn(seconds), from == to ? 0 : 1);
    for (int frame = 1; frame <= frames; ++frame) {
        host.input.ReportTouch(Touch::MOUSE_ID, Touch::Phase::MOVED,
                               Math::Lerp(from, to, float(frame) / float(frames)));
        Step();
    }
    host.input.ReportTouch(Touch::MOUSE_ID, Touch::Phase::ENDED, to);
    Step();
}

void Simulation::Press(Key key) {
    host.input.ReportKey(key, true);
    host.input.ReportKey(key, false);
    Step(2);
}

void Simulation::Press(PadButton button) {
    host.input.ReportButton(button, true);
    host.input.ReportButton(button, false);
    Step(2);
}

void Simulation::Steer(Vec2 position) {
    heldStick = position;
    host.input.ReportStick(Stick::LEFT, position);
}
