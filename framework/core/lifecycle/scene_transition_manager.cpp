/*
 * Runs each transition as a routine that covers the screen, does its work and uncovers it again.
 * The start-up path uncovers the start-up scene, empties the loading queue, loads the game scene
 * in the background and covers the screen before activating it. A restart loads nothing: it covers
 * the screen, runs the caller's action and raises End, then joins the start-up path in
 * InitializeAndReveal. Fades write the overlay's alpha and switch its canvas and camera, so Start
 * must have found these first. UpdateSceneData listens to Init and thereby restarts the scene
 * clock on both paths.
 */
#include "framework/core/lifecycle/scene_transition_manager.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/settings/app.h"
#include "framework/core/time/game_time.h"

namespace {

constexpr const char* OVERLAY_NAME = "SceneTransitionOverlay";
// A full fade between 0 and 1 therefore takes 1 / 4 = 0.25 seconds.
constexpr float OVERLAY_ALPHA_CHANGE_SPEED = 4; // a second
constexpr float FULL_FADE_DURATION = 1 / OVERLAY_ALPHA_CHANGE_SPEED;
constexpr float ALPHA_TOLERANCE = 0.001f;

// Seconds of real time.
constexpr float LOADING_SCREEN_MIN_MAIN_DURATION = 0.1f;
constexpr float LOADING_SCREEN_END_DELAY = 0.05f;
constexpr float GAME_SCENE_GARBAGE_COLLECTION_INTERVAL = 60;

constexpr int GAME_SCENE_GARBAGE_COLLECT_LOAD_INTERVAL = 2;

} // namespace

REGISTER_COMPONENT(SceneTransitionManager);

SceneTransitionManager::Scene SceneTransitionManager::GetSceneByName(std::string_view name) {
    for (const Scene scene : {Scene::STARTUP, Scene::GAME})
        if (name == GetSceneName(scene)) return scene;
    // Any other name ends here, so an unlisted scene counts as NONE.
    return Scene::NONE;
}

std::string_view SceneTransitionManager::GetSceneName(Scene scene) {
    switch (scene) {
    case Scene::NONE: return "None";
    case Scene::STARTUP: return "StartupScene";
    case Scene::GAME: return "GameScene";
    }
    return "undefined";
}

// Black stands in when there is no main camera. The colour is opaque because fading is left to the
// alpha of the canvas group.
Color SceneTransitionManager::GetOverlayStartColor() {
    const Camera* camera = Camera::Main();
    return camera ? camera->background.WithAlpha(1) : Color::BLACK;
}

Color SceneTransitionManager::GetOverlayMainColor() {
    return App::GetTransitionColor().WithAlpha(1);
}

void SceneTransitionManager::Start() {
    UpdateSceneData();
    SceneObject* found = ::Scene::Current().Find(OVERLAY_NAME);
    if (!found) throw std::logic_error(std::string("The start-up scene has no ") + OVERLAY_NAME);
    found->SetActive(true);
    overlay = found->Get<CanvasGroup>();
    overlayCanvas = found->Get<Canvas>();
    overlayCamera = found->Get<Camera>("Camera");
    // The screen starts out covered, which gives the first Fade(0) of the start-up transition
    // something to uncover.
    overlay->SetAlpha(1);
    EventManager::AddListener<Events::Core::Init>(this, &SceneTransitionManager::UpdateSceneData);
}

void SceneTransitionManager::TransitionFromStartupSceneToGameScene() {
    Begin(StartupTransition());
}

void SceneTransitionManager::RestartGameScene(Action action) {
    Begin(Restart(std::move(action)));
}

void SceneTransitionManager::CustomTransition(Action action) {
    Begin(Custom(std::move(action)));
}

// A stopped routine does not resume, so an action, event or onEnd it had not yet reached is
// dropped.
void SceneTransitionManager::Begin(Routine transition) {
    StopAllRoutines();
    StartRoutine(std::move(transition));
}

Routine SceneTransitionManager::StartupTransition() {
    sceneLoadProgress = 0;
    SetOverlayColor(GetOverlayStartColor());
    co_await Fade(0);

    // Keeps the loading screen up for at least 0.1 seconds, even when the queue is done sooner.
    const double earliestEnd = Time::Real() + LOADING_SCREEN_MIN_MAIN_DURATION;
    ResourceManager::ProcessLoadingQueue();
    while (!ResourceManager::IsLoadingDone() || Time::Real() < earliestEnd) co_await NextFrame();

    co_await LoadGameScene();
    // Starts the interval for the time-based memory trim at the moment the game scene is entered.
    lastGarbageCollectionTime = Time::Real();
    co_await InitializeAndReveal();
}

// Ends with the game scene active behind the overlay.
Routine SceneTransitionManager::LoadGameScene() {
    ::Scene& scene = ::Scene::Current();
    scene.LoadInBackground(std::string(GetSceneName(Scene::GAME)));
    while (scene.LoadProgress() < ::Scene::LOAD_READY_PROGRESS) {
        // Progress stops short of activation at LOAD_READY_PROGRESS, so dividing by it makes the
        // reported value run up to 1.
        sceneLoadProgress = scene.LoadProgress() / ::Scene::LOAD_READY_PROGRESS;
        co_await NextFrame();
    }
    sceneLoadProgress = 1;
    co_await RealSeconds(LOADING_SCREEN_END_DELAY);

    // The overlay is transparent at this point, so the change of colour is not seen.
    SetOverlayColor(GetOverlayMainColor());
    co_await Fade(1);
    // Activation is held back until the overlay is opaque, which hides the change of scene.
    scene.AllowActivation();
    while (scene.IsLoading()) co_await NextFrame();
}

Routine SceneTransitionManager::Restart(Action action) {
    co_await Fade(1);
    co_await RealSeconds(Time::FIXED_STEP);
    if (action) Log::Guard(action);
    // End comes after the caller's action, so its listeners already see the changed state, and
    // before PreInit and Init.
    EventManager::Call<Events::Core::End>();
    co_await InitializeAndReveal();
}

// Both callers arrive with the overlay opaque. The wait for the end of the frame lets PreInit
// listeners finish before Init is raised, and the extra delay and frames then pass before the
// screen is uncovered.
Routine SceneTransitionManager::InitializeAndReveal() {
    EventManager::Call<Events::Core::PreInit>();
    co_await EndOfFrame();
    EventManager::Call<Events::Core::Init>();
    co_await RealSeconds(extraSceneLoadDelay); // one frame when there is no delay
    for (int frame = 0; frame < extraSceneLoadFrames; ++frame) co_await NextFrame();
    co_await Fade(0);
}

Routine SceneTransitionManager::Custom(Action action) {
    // The fade runs beside this routine, which waits a fixed 0.25 seconds instead of the fade's
    // own end.
    const RoutineHandle covering = StartRoutine(Fade(1));
    co_await RealSeconds(FULL_FADE_DURATION);
    if (action) Log::Guard(action);
    co_await NextFrame();
    covering.Stop(); // after slow frames it may still be under way
    co_await Fade(0);
}

// Unlike Begin, this leaves the routines already running alone.
void SceneTransitionManager::FadeOverlay(float targetAlpha, Action onEnd) {
    StartRoutine(Fade(targetAlpha, std::move(onEnd)));
}

Routine SceneTransitionManager::Fade(float targetAlpha, Action onEnd) {
    ShowOverlay(true);
    // A tween left on the overlay would go on writing the alpha against this loop.
    Tween::KillAll(*overlay);
    const float direction = targetAlpha >= overlay->GetAlpha() ? 1 : -1;
    const float duration = FULL_FADE_DURATION * std::abs(targetAlpha - overlay->GetAlpha());
    // With the alpha already at its target the loop is skipped, which also avoids dividing by a
    // duration of 0.
    while (std::abs(targetAlpha - overlay->GetAlpha()) > ALPHA_TOLERANCE) {
        const float alpha = overlay->GetAlpha() + direction * GameTime::UnscaledDeltaTime() / duration;
        // Multiplying by the direction makes one test serve both ways: a step past the target ends
        // the loop, and the exact target is set below.
        if ((alpha - targetAlpha) * direction > 0) break;
        overlay->SetAlpha(alpha);
        co_await NextFrame();
    }
    overlay->SetAlpha(targetAlpha);
    if (targetAlpha == 0) ShowOverlay(false);
    // Even a fade that had nothing to change waits here before onEnd runs.
    co_await RealSeconds(Time::FIXED_STEP);
    if (onEnd) onEnd();
}

void SceneTransitionManager::ShowOverlay(bool showing) {
    overlayCanvas->SetEnabled(showing);
    overlayCamera->SetEnabled(showing);
}

bool SceneTransitionManager::IsOverlayShowing() const {
    // Until Start has found the canvas, the overlay counts as showing.
    return !overlayCanvas || overlayCanvas->IsEnabled();
}

void SceneTransitionManager::SetOverlayColor(Color color) {
    overlay->Object().GetInChildren<Graphic>().SetColor(color);
}

float SceneTransitionManager::GetTimeSinceSceneStart() const {
    return static_cast<float>(Time::Real() - sceneStartTime);
}

void SceneTransitionManager::UpdateSceneData() {
    currentScene = GetSceneByName(::Scene::Current().Name());
    sceneStartTime = Time::Real();
    if (currentScene == Scene::STARTUP) return;
    // Checked before the count goes up. Entering the game scene sees 0 and does not trim, the
    // first restart sees 1 and trims only after 60 seconds, and the second sees 2 and trims.
    if (IsGarbageCollectionDue()) {
        Engine::GetHost().TrimMemory();
        lastGarbageCollectionTime = Time::Real();
    }
    ++gameSceneLoadCount;
}

// Never on entering the game scene; then at every second restart, and at the others after a long pause.
bool SceneTransitionManager::IsGarbageCollectionDue() const {
    if (gameSceneLoadCount == 0) return false;
    return gameSceneLoadCount % GAME_SCENE_GARBAGE_COLLECT_LOAD_INTERVAL == 0 ||
           Time::Real() - lastGarbageCollectionTime >= GAME_SCENE_GARBAGE_COLLECTION_INTERVAL;
}
