// Hands out the base numbers of each kind of enemy.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/enemies/enemy_config.h"

class EnemyManager final : public Component, public Singleton<EnemyManager> {
public:
    static const EnemyConfig& Config() { return EnemyConfig::Get(); }
    // Null after an error.
    static const EnemyConfig::Enemy* GetEnemyConfig(EnemyType type) { return Config().GetEnemy(type); }
    // Seconds between two contact hits of one enemy.
    static float GetEnemyAttackInterval() { return Config().enemyAttackInterval; }
    static float GetBasePoisonAttack() { return Config().poisonAttack; }
};
