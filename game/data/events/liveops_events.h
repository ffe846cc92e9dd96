// Changes in the shop and the timed features. A screen takes a fresh snapshot when the event of its feature arrives.
#pragma once

#include "framework/core/events/game_event.h"

namespace Events::Game {

struct ShopChanged : IGameEvent {};
struct PatrolChanged : IGameEvent {};
struct EnergyPurchaseChanged : IGameEvent {};
struct DailyRewardChanged : IGameEvent {};
struct DailyEventsChanged : IGameEvent {};
// A new period of daily events has begun.
struct DailyEventsReset : IGameEvent {};
struct BattlePassChanged : IGameEvent {};
struct GrowthFundChanged : IGameEvent {};
struct CardFundChanged : IGameEvent {};
struct FirstPurchaseRewardChanged : IGameEvent {};

// A cheat has moved the game clock.
struct CheatSkip : IGameEvent {};

} // namespace Events::Game
