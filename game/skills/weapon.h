// A weapon that the hero owns in this run: its level, its stats and the damage that it has dealt. SkillManager creates
// and upgrades it; what it does is up to its WeaponController.
#pragma once

#include "game/data/skills/skill_types.h"
#include "game/data/stats/stat.h"

#include <map>

class Weapon final {
public:
    using StatMap = std::map<WeaponParameter, Stat>;
    using Listener = std::function<void(WeaponParameter, const Stat::CallbackData&)>;

    Weapon(WeaponType type, StatMap stats);

    WeaponType Type() const { return type; }
    int Level() const { return level; }
    const StatMap& Stats() const { return stats; }
    float TotalDamageDelivered() const { return totalDamageDelivered; }

    float Damage() const { return Value(WeaponParameter::DAMAGE); }       // of one hit
    int Number() const { return int(Value(WeaponParameter::NUMBER)); }    // shots in a volley
    float Health() const { return Value(WeaponParameter::HEALTH); }       // a shot's pierce budget, in enemy attack
    float Size() const { return Value(WeaponParameter::SIZE); }           // scale of a shot
    float Range() const { return Value(WeaponParameter::RANGE); }         // units, or degrees for a fan
    float Cooldown() const { return Value(WeaponParameter::COOLDOWN); }   // seconds after a volley
    float Duration() const { return Value(WeaponParameter::DURATION); }   // seconds that a shot lives
    float Speed() const { return Value(WeaponParameter::SPEED); }         // units or turns a second
    float Knockback() const { return Value(WeaponParameter::KNOCKBACK); } // as the enemy scales it
    float Interval() const { return Value(WeaponParameter::INTERVAL); }   // seconds between the shots of a volley

    void Upgrade() { ++level; }
    void NewDamageDelivered(float damage) { totalDamageDelivered += damage; }

    // Listeners hear of every change in the value of a stat.
    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveListeners() { listeners.clear(); }

private:
    float Value(WeaponParameter parameter) const { return stats.at(parameter).Value(); }
    void CallListeners(WeaponParameter parameter, const Stat::CallbackData& data);

    WeaponType type;
    int level = 0;
    StatMap stats;
    float totalDamageDelivered = 0;
    std::vector<Listener> listeners;
};
