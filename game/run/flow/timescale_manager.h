// Owns the time scale during play. A pause stops game time at once, and resuming eases it back in. Each screen that
// stops the run holds its own pause, and the run goes on only once none holds one, in whatever order they open and
// close. Nothing restores the scale when a run ends, so the menus may run at 0: they wait in real time.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/singleton.h"

#include <set>

// What holds a run still.
enum class PauseHolder { PAUSE_MENU, UPGRADE_MENU, CHEST_MENU, REVIVE_MENU, RESULT_MENU };

class TimescaleManager final : public Component, public Singleton<TimescaleManager> {
public:
    static constexpr float MIN_TIMESCALE = 0.01f;
    static constexpr float MAX_TIMESCALE = 32;

    // Events::Game::Pause and Resume do the same for the pause menu, and open and close it as well. Letting go of a
    // pause that is not held does nothing.
    void Pause(PauseHolder holder = PauseHolder::PAUSE_MENU);
    void Resume(PauseHolder holder = PauseHolder::PAUSE_MENU);
    bool IsPaused() const { return !holders.empty(); }

    // The speed of unpaused play, from run to run. It takes effect at once, even in a pause.
    void SetGameplayTimescale(float timescale);
    float GetGameplayTimescale() const { return gameplayTimescale; }

private:
    void Start() override;
    void Update() override;

    void OnGameInit();

    float gameplayTimescale = 1;
    std::set<PauseHolder> holders;
    Tween timescaleTween;
};
