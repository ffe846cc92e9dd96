// Changes of the player's account, raised after they have been saved. Each number is the new total.
#pragma once

#include "framework/core/events/game_event.h"
#include "game/data/items/item_type.h"
#include "game/data/items/place.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Events::User {

struct NameChange : IGameEvent {
    explicit NameChange(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Once, with the final level, however many levels were gained. XpChange follows.
struct LevelChange : IGameEvent {
    explicit LevelChange(int level) : level(level) {}
    int level;
};

struct XpChange : IGameEvent {
    explicit XpChange(std::int64_t xp) : xp(xp) {}
    std::int64_t xp; // within the current level
};

// `place` is the grant's or the spend's.
struct CoinChange : IGameEvent {
    CoinChange(std::int64_t coin, bool updateUiImmediately, Place place)
        : coin(coin), updateUiImmediately(updateUiImmediately), place(place) {}
    std::int64_t coin;
    bool updateUiImmediately;
    Place place;
};

struct GemChange : IGameEvent {
    GemChange(std::int64_t gem, bool updateUiImmediately, Place place)
        : gem(gem), updateUiImmediately(updateUiImmediately), place(place) {}
    std::int64_t gem;
    bool updateUiImmediately;
    Place place;
};

struct EnergyChange : IGameEvent {
    EnergyChange(int energy, bool updateUiImmediately) : energy(energy), updateUiImmediately(updateUiImmediately) {}
    int energy;
    bool updateUiImmediately;
};

struct CommonKeyChange : IGameEvent {
    explicit CommonKeyChange(std::int64_t regularKey) : regularKey(regularKey) {}
    std::int64_t regularKey;
};

struct EliteKeyChange : IGameEvent {
    explicit EliteKeyChange(std::int64_t eliteKey) : eliteKey(eliteKey) {}
    std::int64_t eliteKey;
};

// A flying reward has reached its counter.
struct RewardParticleCollected : IGameEvent {
    RewardParticleCollected(ItemType itemType, std::string countString, bool last, bool inMenus)
        : itemType(itemType), countString(std::move(countString)), last(last), inMenus(inMenus) {}
    ItemType itemType;
    std::string countString; // what the counter shows at this step
    bool last;               // the effect's last particle
    bool inMenus;            // the application is in the menus' state
};

} // namespace Events::User
