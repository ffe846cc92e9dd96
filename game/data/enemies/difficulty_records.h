// The settings of the five ways in which enemies are made stronger or weaker. DifficultyConfig holds their defaults;
// remote configuration and the test harness may replace them.
//
// Each Read takes a JSON object whose members are named like the fields, and rejects a record that could not be used.
#pragma once

#include "engine/core/math.h"

#include <vector>

struct DataNode;

// One multiplier on the health and attack of every enemy.
struct GlobalDifficulty {
    bool active = false;
    float factor = 0;

    static GlobalDifficulty Read(const DataNode& node);

    // Logs an abnormal factor.
    void Check() const;
};

// Multipliers that grow from a chapter's first stage to its last.
struct ProgressDifficulty {
    bool active = false;
    std::vector<Vec2> enemyAttack; // (start, end) for each chapter
    std::vector<Vec2> enemyHealth;

    static ProgressDifficulty Read(const DataNode& node);

    // Logs a table that does not cover every chapter.
    void Check() const;

    float GetEnemyAttackStart(int chapterNumber) const { return GetEnemyValue(enemyAttack, chapterNumber, 0); }
    float GetEnemyAttackEnd(int chapterNumber) const { return GetEnemyValue(enemyAttack, chapterNumber, 1); }
    float GetEnemyHealthStart(int chapterNumber) const { return GetEnemyValue(enemyHealth, chapterNumber, 0); }
    float GetEnemyHealthEnd(int chapterNumber) const { return GetEnemyValue(enemyHealth, chapterNumber, 1); }

    // x (index 0) or y (index 1) of a chapter's pair. A number that is no chapter's logs, and takes the nearer end.
    static float GetEnemyValue(const std::vector<Vec2>& table, int chapterNumber, int index);
};

// Health multipliers over the time of a run.
struct DifficultyNormalizer {
    bool active = false;
    float granularity = 0;        // seconds between steps
    std::vector<Vec2> points;     // (minute, multiplier) for ordinary enemies
    std::vector<Vec2> bossPoints; // the same for bosses and mini-bosses

    static DifficultyNormalizer Read(const DataNode& node);
};

// Weighs the hero's power against the power that the level expects.
struct DifficultyEnforcer {
    bool active = false;
    float baseValue = 0;
    float positivePlus = 0;
    float negativeFactor = 0;
    float outsideHealthGranularity = 0;
    float outsideAttackGranularity = 0;

    static DifficultyEnforcer Read(const DataNode& node);
};

// A factor for each level that learns from the player's defeats.
struct DynamicDifficulty {
    bool active = false;
    float min = 0;                // the lowest that the factor may go
    float maxEnforcerToApply = 0; // it applies only while the enforcer's factor is below this
    std::vector<Vec2> points;     // (the enforcer's factor at a defeat, the change that this makes)

    static DynamicDifficulty Read(const DataNode& node);
};
