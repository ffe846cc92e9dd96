/*
 * Keeps the engine's time scale in step with a set of pause holders and the chosen gameplay speed.
 * Each write of the scale here first kills the running tween, so that an old easing cannot
 * overwrite the new value. The gameplay speed carries over from run to run, while the holders are
 * cleared as a run begins.
 */
#include "game/run/flow/timescale_manager.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/input/input.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"

REGISTER_COMPONENT(TimescaleManager);

namespace {
constexpr float RESUME_DURATION = 0.25f; // real seconds
}

void TimescaleManager::Start() {
    EventManager::AddListener<Events::GameState::GameInit>(this, &TimescaleManager::OnGameInit);
    EventManager::AddListener<Events::Game::Pause>(this, [this] { Pause(PauseHolder::PAUSE_MENU); });
    EventManager::AddListener<Events::Game::Resume>(this, [this] { Resume(PauseHolder::PAUSE_MENU); });
}

void TimescaleManager::Update() {
    if (!Engine::IsDevelopment() || Engine::Input().IsTyping()) return;
    // Slash doubles the speed and period halves it, within the clamp: from 32, slash leaves it at
    // 32.
    if (Input::GetKeyDown(Key::SLASH))
        SetGameplayTimescale(gameplayTimescale * 2);
    else if (Input::GetKeyDown(Key::PERIOD))
        SetGameplayTimescale(gameplayTimescale / 2);
}

void TimescaleManager::OnGameInit() {
    holders.clear();
    SetGameplayTimescale(gameplayTimescale);
}

void TimescaleManager::Pause(PauseHolder holder) {
    holders.insert(holder);
    timescaleTween.Kill();
    Time::SetScale(0);
}

void TimescaleManager::Resume(PauseHolder holder) {
    // With a chest and the pause menu both holding, the first to let go stops here.
    if (!holders.erase(holder) || IsPaused()) return;
    timescaleTween.Kill();
    // Runs in real time, since it may start from a scale of 0, where game time stands still.
    timescaleTween =
        Tween::Value(*this, Time::Scale(), gameplayTimescale, RESUME_DURATION, Time::SetScale).Linear().RealTime();
}

void TimescaleManager::SetGameplayTimescale(float timescale) {
    gameplayTimescale = Math::Clamp(timescale, MIN_TIMESCALE, MAX_TIMESCALE);
    timescaleTween.Kill();
    Time::SetScale(gameplayTimescale);
}
