// The hero's base numbers.
#pragma once

#include "game/data/skills/skill_types.h"
#include "game/data/stats/stat_types.h"

#include <vector>

struct DataNode;

// PlayerController::PlayerConfig
struct PlayerConfig {
    std::vector<StatSerializableItem<PlayerParameter>> items;
    WeaponType baseWeapon = WeaponType::KNIFE; // when no weapon is equipped
};

struct GameConfig {
    int initialGems = 0; // small gems that lie around the hero when a new run starts
    int healthBase = 0;  // before equipment and the evolve tree
    int attackBase = 0;
    float healthPowerCoefficient = 0; // the weights of health and attack in the hero's power
    float attackPowerCoefficient = 0;
    float minDamage = 0; // taken from a hit that armour would cancel
    PlayerConfig player;

    // The contents of config/game.json, loaded and checked on first use.
    static const GameConfig& Get();
    static GameConfig Read(const DataNode& node);
};
