// The screen of the opening scene. It lifts the dark once the scene is ready and pulses the hint to skip; ending the
// intro is up to GameStateManager.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "framework/core/ui/ui_element.h"

class ScenePlayer;

class Intro final : public UiElement, public Singleton<Intro> {
public:
    // A scene that cannot be played counts as started and done, so that nobody waits for it.
    bool IsStarted() const;
    bool IsDone() const;

    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

private:
    Routine ShowHint();

    Ref<CanvasGroup> skip;
    Ref<CanvasGroup> background;
    Ref<ScenePlayer> videoPlayer;
};
