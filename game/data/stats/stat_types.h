// The names of a run's tunable numbers, and of the layers and parameters that they are combined from.
#pragma once

#include "engine/core/enum.h"

// FACTOR is a percentage: 50 multiplies by 1.5.
NAMED_ENUM(ParameterType, BASE = 0, FACTOR = 1, PLUS = 2);
NAMED_ENUM(ModifierType, MAIN = 0, BOOSTER = 1, EQUIPMENT = 2, POWER = 3, TRIAL = 4);

NAMED_ENUM(WeaponParameter, DAMAGE = 0, NUMBER = 1, HEALTH = 2, SIZE = 4, RANGE = 5, COOLDOWN = 6, DURATION = 7,
           SPEED = 8, KNOCKBACK = 9, INTERVAL = 10);
NAMED_ENUM(BoosterParameter, PARAM_1 = 0, PARAM_2 = 1, PARAM_3 = 2);
NAMED_ENUM(PlayerParameter, SPEED = 0, MAX_HEALTH = 1, MAGNET = 2, AUTO_HEALTH = 3, DAMAGE_RECEIVED = 4);
NAMED_ENUM(GameParameter, XP_RECEIVED = 0, XP_SPAWNED = 1, COLLECTIBLE_SPAWNED = 2, COIN = 3);
NAMED_ENUM(BaseEnemyParameter, ENEMY_MAX_HEALTH = 0, BOSS_MAX_HEALTH = 1, ENEMY_ATTACK = 2, BOSS_ATTACK = 3,
           ENEMY_SPEED = 4, BOSS_SPEED = 5);
NAMED_ENUM(EnemyParameter, SPEED = 0);

// A config row that sets one parameter of the MAIN layer of the stat `parameter`.
template <class T>
struct StatSerializableItem {
    T parameter{};
    ParameterType type = ParameterType::BASE;
    float value = 0;
};
