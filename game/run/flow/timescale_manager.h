// Owns the time scale during play. A pause stops game time at once, and resuming eases it back in. Nothing restores
// the scale when a run ends, so the menus may run at 0: they wait in real time.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/singleton.h"

class TimescaleManager final : public Component, public Singleton<TimescaleManager> {
public:
    static constexpr float MIN_TIMESCALE = 0.01f;
    static constexpr float MAX_TIMESCALE = 32;

    // Events::Game::Pause and Resume do the same, and open and close the pause menu as well.
    void Pause();
    void Resume();
    bool IsPaused() const { return paused; }

    // The speed of unpaused play, from run to run. It takes effect at once, even in a pause.
    void SetGameplayTimescale(float timescale);
    float GetGameplayTimescale() const { return gameplayTimescale; }

private:
    void Start() override;
    void Update() override;

    void OnGameInit();

    float gameplayTimescale = 1;
    bool paused = false;
    Tween timescaleTween;
};
