// The base numbers of every kind of enemy, before difficulty scales them.
#pragma once

#include "game/data/enemies/enemy_type.h"
#include "game/data/run/xp_types.h"

#include <map>
#include <string>

struct DataNode;

struct EnemyConfig {
    struct Enemy {
        std::string name;
        EnemyType type = EnemyType::ENEMY_SLIME_1;
        float health = 3;
        float damage = 1;               // on contact
        float speed = 3;                // units a second
        float knockBackForce = 0;       // the push that the hero gets on contact
        float knockBackForceFactor = 1; // how far hits push the enemy itself
        bool hasPoison = false;         // leaves a puddle where it dies
        bool moveTowardPlayer = true;   // chases; else it flies straight
        XpStrategy xpStrategy = XpStrategy::UNKNOWN;

        bool stayInScene = false; // is brought back, not removed, when it falls far behind
        bool isBoss = false;
        bool isMiniBoss = false;

        // Derives the last three fields.
        void Init();
    };

    std::map<EnemyType, Enemy> enemiesDictionary;
    float enemyAttackInterval = 0; // seconds between two contact hits of one enemy
    float poisonAttack = 0;

    // The contents of config/enemies, loaded and checked on first use.
    static const EnemyConfig& Get();
    static EnemyConfig Read(const DataNode& node);
    // For a config that names an enemy: fails unless the kind has a row.
    EnemyType ReadEnemyType(const DataNode& node) const;

    // Null after an error.
    const Enemy* GetEnemy(EnemyType type) const;
    // Lists all kinds in a development build's log.
    void PrintEnemyData() const;
};
