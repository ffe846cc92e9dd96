// Turns the five difficulty records into the run-wide multipliers that every enemy reads when it spawns. They are
// worked out anew each second of the timeline; one of them is learnt, level by level, from the player's defeats.
//
// A level has a stage for each of its bosses, and a run's stage is the number of bosses that it has beaten.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/enemies/difficulty_config.h"
#include "game/data/run/game_level.h"
#include "game/data/stats/stat.h"

#include <map>
#include <optional>

class DifficultyManager final : public Component, public Singleton<DifficultyManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "difficulty.bin";
    static constexpr int SAVE_FILE_VERSION = 3;

    static const DifficultyConfig& Config() { return DifficultyConfig::Get(); }

    // Mini-bosses count as bosses. All are 1 before the first run.
    float EnemyMaxHealth() const { return ValueOf(BaseEnemyParameter::ENEMY_MAX_HEALTH); }
    float BossMaxHealth() const { return ValueOf(BaseEnemyParameter::BOSS_MAX_HEALTH); }
    float EnemyAttack() const { return ValueOf(BaseEnemyParameter::ENEMY_ATTACK); }
    float BossAttack() const { return ValueOf(BaseEnemyParameter::BOSS_ATTACK); }
    float EnemySpeed() const { return ValueOf(BaseEnemyParameter::ENEMY_SPEED); }
    float BossSpeed() const { return ValueOf(BaseEnemyParameter::BOSS_SPEED); }

    float GetGlobalDifficultyFactor() const;
    // The enemies' health in a stage of the current level, relative to the hero's attack, as if all records were
    // active.
    float GetStageDifficulty(int stage, int stages);
    float GetCurrentStageDifficulty();
    // How the current level answers a hero who lags behind that stage, or runs ahead of it.
    float GetAttackEnforcerFactor(int stage, int stages) const;
    float GetHealthEnforcerFactor(int stage, int stages) const;
    // Writes every stage's multipliers to the log, and marks the given one.
    void LogDifficulty(int stage);

private:
    // Attack and health are scaled alike, each from its own numbers.
    enum class Trait { ATTACK, HEALTH };

    struct DynamicDifficultyLevelItem {
        float healthFactor = 1;
        float attackFactor = 1;

        float& Of(Trait trait) { return trait == Trait::ATTACK ? attackFactor : healthFactor; }
    };

    void Start() override;

    void Init();
    void Load();
    void Save() const;
    void BuildStats();
    void UpdateLayers(float now);
    void LearnFromDefeat();
    float ValueOf(BaseEnemyParameter parameter) const;
    static Vec2 LevelRange(Trait trait);
    static float ProgressFactor(Trait trait, int stage, int stages);
    static float EnforcerFactor(Trait trait, int stage, int stages);
    float DynamicFactor(Trait trait, int stage, int stages);
    DynamicDifficultyLevelItem& CurrentLevelItem();
    std::string DescribeStages(Trait trait, int markedStage);

    std::map<BaseEnemyParameter, std::optional<Stat>> stats;
    OrderedMap<GameLevel, DynamicDifficultyLevelItem> dynamicDifficulties;
};
