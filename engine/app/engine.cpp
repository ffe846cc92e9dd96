/*
 * Starts the application, runs its frames in a fixed order and takes it down again. A frame reads
 * time and input, runs the physics steps that are due, then the updates, tweens and layout, and
 * presents the result. Requests to quit or to visit the background wait until the frame is over.
 * The static functions reach the running application through `current`, which is set for the life
 * of one engine.
 */
#include "engine/app/engine.h"

#include <stdexcept>
#include <utility>

#include "engine/app/time.h"
#include "engine/core/app_static.h"
#include "engine/core/random.h"
#include "engine/input/input_state.h"
#include "engine/physics/physics.h"
#include "engine/platform/disk.h"
#include "engine/platform/host.h"
#include "engine/platform/services/services.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/layout/layout.h"

namespace {

Engine* current = nullptr;

} // namespace

Engine::Engine(Host& host, EngineOptions launchOptions) : host(host), options(std::move(launchOptions)) {
    if (current) throw std::logic_error("An application is running already");
    AppStaticBase::ResetAll();
    // Set before the start-up work, because `Time::Start` reads the clock through `GetHost`, which
    // throws while there is no current engine.
    current = this;
    try {
        Log::AddListener([&host](Log::Level level, std::string_view message) { host.WriteLog(level, message); });
        EngineRandom() = RandomStream(options.seed);
        // The inverted bits give the second stream a seed of its own that still follows from the
        // one option.
        CosmeticRandom() = RandomStream(~options.seed);
        host.GetInput() = {};
        host.GetInput().SetArrowsSteer(!options.development);
        Time::Start();
        if (!options.firstScene.empty()) Scene::Current().Load(options.firstScene);
    } catch (...) {
        // The destructor does not run when the constructor throws. Without this call `current`
        // would stay set and a later engine would be refused.
        Shutdown();
        throw;
    }
}

Engine::~Engine() {
    Shutdown();
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No application is running");
    return *current;
}

const InputState& Engine::Input() {
    return GetHost().GetInput();
}

void Engine::Frame() {
    if (inBackground || hasQuit) return;
    Scene& scene = Scene::Current();

    Time::BeginFrame();
    host.GetInput().BeginFrame();
    host.GetServices().BeginFrame(host.GetInput());
    scene.AdvanceLoad();
    Canvas::FitAllToScreen();
    UiInput::Dispatch();

    // Physics catches up with game time, so a frame may hold no step or several. From the start, a
    // frame of 0.05 s runs two steps of 0.02 s and leaves a `StepFraction` of 0.5.
    while (Time::NextStep()) {
        scene.Run(Phase::PHYSICS_STEP);
        Physics::Step();
        Scheduler::Resume(Scheduler::Moment::AFTER_PHYSICS_STEP);
    }
    Physics::Interpolate(Time::StepFraction());

    scene.Run(Phase::UPDATE);
    Scheduler::Resume(Scheduler::Moment::AFTER_UPDATE);
    Tween::AdvanceAll(Time::Delta(), Time::UnscaledDelta());
    Physics::Interpolate(Time::StepFraction());
    scene.Run(Phase::LATE_UPDATE);
    Layout::RefreshAll();

    host.Present();
    Scheduler::Resume(Scheduler::Moment::END_OF_FRAME);
    scene.DestroyDoomed();

    if (quitRequested) {
        Quit();
    } else if (std::exchange(backgroundRequested, false)) {
        // The round trip sends components both pairs of focus and pause calls, and on return drops
        // the time it took from the next frame.
        SetInBackground(true);
        SetInBackground(false);
    }
}

void Engine::SetInBackground(bool value) {
    // The new value is stored before the components are told, and a call that changes nothing
    // stops here.
    if (hasQuit || std::exchange(inBackground, value) == value) return;
    Scene::Current().Broadcast([value](Component& component) { component.OnAppFocus(!value); });
    Scene::Current().Broadcast([value](Component& component) { component.OnAppPause(value); });
    // On the way back too: what was pressed meanwhile was not meant for the game.
    host.GetInput().ReleaseAll();
    if (inBackground) {
        host.GetWorker().Finish();
    } else {
        Time::SkipGap();
    }
}

void Engine::Quit() {
    if (hasQuit) return;
    // Must come before `hasQuit` is set, since `SetInBackground` does nothing afterwards.
    SetInBackground(true);
    hasQuit = true;
    Scene::Current().Broadcast([](Component& component) { component.OnAppQuit(); });
    // `OnAppQuit` runs after the switch to the background, so work that it hands to the worker
    // needs this second finish.
    host.GetWorker().Finish();
}

void Engine::Shutdown() {
    Scheduler::Clear();
    Scene::Current().Clear();
    AppStaticBase::ResetAll();
    // Cleared last, so that code run by the steps above can still reach the engine and its host.
    current = nullptr;
}
