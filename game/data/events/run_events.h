// What happens in a run: its counters, its clock, its bosses and its pauses.
#pragma once

#include "framework/core/events/game_event.h"

namespace Events::Game {

// The run level has risen.
struct SkillLevelChange : IGameEvent {
    explicit SkillLevelChange(int level) : level(level) {}
    int level;
};

struct XpBarChange : IGameEvent {
    explicit XpBarChange(float amount) : amount(amount) {}
    float amount; // collected experience over the bar's capacity
};

struct CoinCountChange : IGameEvent {
    explicit CoinCountChange(int count) : count(count) {}
    int count;
};

struct KillCountChange : IGameEvent {
    explicit KillCountChange(int count) : count(count) {}
    int count;
};

// At the start of a run, and whenever its clock crosses a whole second or jumps.
struct TimerChanged : IGameEvent {
    TimerChanged(float last, float now) : last(last), now(now) {}
    float last; // seconds
    float now;  // seconds
};

struct BossBarChange : IGameEvent {
    explicit BossBarChange(float amount) : amount(amount) {}
    float amount; // the boss's health over its maximum
};

struct BossAppeared : IGameEvent {};
// A boss has finished dying.
struct BossDefeated : IGameEvent {};
struct ChestSpawned : IGameEvent {};

struct Pause : IGameEvent {};
struct Resume : IGameEvent {};
struct Home : IGameEvent {};
struct Revive : IGameEvent {};

} // namespace Events::Game
