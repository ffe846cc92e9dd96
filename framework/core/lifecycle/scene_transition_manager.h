// Takes the application from the start-up scene to the game scene, and from then on restarts that scene in place: the
// overlay covers the screen, the caller changes state, and Events::Core::End, PreInit and Init let the managers reset.
// Starting a transition stops whichever transition or fade is under way.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <functional>
#include <string_view>

class Camera;
class Canvas;
class CanvasGroup;

class SceneTransitionManager final : public Component, public Singleton<SceneTransitionManager> {
public:
    enum class Scene { NONE = 0, STARTUP = 1, GAME = 2 };
    using Action = std::function<void()>;

    static Scene GetSceneByName(std::string_view name);
    static std::string_view GetSceneName(Scene scene);
    // The colour from which the start-up scene fades in, and the one behind which scenes change.
    static Color GetOverlayStartColor();
    static Color GetOverlayMainColor();

    void TransitionFromStartupSceneToGameScene();
    // The action runs once the screen is covered; an exception in it is logged and the restart goes on.
    void RestartGameScene(Action action = {});
    // Runs the action behind the overlay, without any event.
    void CustomTransition(Action action);

    void SetOverlayColor(Color color);
    void FadeOverlay(float targetAlpha, Action onEnd = {});
    // False from the end of a fade to 0 until the next fade.
    bool IsOverlayShowing() const;

    // How long the screen stays covered after Events::Core::Init: real seconds, then frames.
    void SetExtraSceneLoadDelay(float seconds) { extraSceneLoadDelay = seconds; }
    void SetExtraSceneLoadFrames(int frames) { extraSceneLoadFrames = frames; }

    // 0 to 1.
    float GetSceneLoadProgress() const { return sceneLoadProgress; }
    // Real seconds since the scene last (re)started.
    float GetTimeSinceSceneStart() const;

private:
    void Start() override;
    void Begin(Routine transition);
    Routine StartupTransition();
    Routine LoadGameScene();
    Routine Restart(Action action);
    Routine Custom(Action action);
    Routine InitializeAndReveal();
    Routine Fade(float targetAlpha, Action onEnd = {});
    void ShowOverlay(bool showing);
    void UpdateSceneData();
    bool IsGarbageCollectionDue() const;

    Ref<CanvasGroup> overlay;
    // Both are off while the overlay is transparent.
    Ref<Canvas> overlayCanvas;
    Ref<Camera> overlayCamera;
    float extraSceneLoadDelay = 0;
    int extraSceneLoadFrames = 0;
    double sceneStartTime = 0;            // real time
    double lastGarbageCollectionTime = 0; // real time
    float sceneLoadProgress = 0;
    int gameSceneLoadCount = 0;
    Scene currentScene = Scene::NONE;
};
