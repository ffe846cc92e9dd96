// The life of one run: which level is played, how far the run has come, its coins and kills, and the hero's power.
// Whatever depends on the level is passed on to the provider of the run's mode.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/run/environment_type.h"
#include "game/data/run/game_level.h"
#include "game/data/run/game_states.h"
#include "game/data/stats/stat.h"
#include "game/data/ui/run_result_ui_data.h"

#include <optional>

class GameLevelManager;

class GameManager final : public Component, public Singleton<GameManager> {
public:
    using State = RunState;

    // A new game costs energy, and is refused without it. The other kind resumes the saved run for free.
    void StartGame(GameMode mode, int level, int subLevel, bool newGame);
    // Grants the run's rewards, once a run, with the end of its saved snapshot: a victory's as the final boss falls, a
    // defeat's as its screen opens. Gives what was granted.
    const ItemList& PayRewards(bool victory);
    State GetState() const { return state; }
    // Stays true through a pause, which only stops the clock.
    bool IsPlaying() const { return state == State::PLAYING; }
    // Playing, and not halted by any screen: only then may a level-up or a chest open its own.
    bool IsUnderWay() const;
    // Of the current run, or the last one.
    GameLevel GetLevel() const { return gameLevel.value_or(GameLevel{.level = 1}); }

    // The run's counters. Coins are multiplied by CoinReceived, and their fractions add up.
    void AddCoin(int count);
    int GetCoin() const { return Math::TruncateToInt(coinCount); }
    float CoinReceived() const { return coinStat ? coinStat->Value() : 1; }
    void AddKill(int count);
    int GetKill() const { return killCount; }

    // The hero's power, with equipment and the evolve tree. Computed on every call: keep it out of hot loops.
    int GetPlayerAttack() const;
    int GetPlayerHealth() const;
    int GetPlayerPower() const;
    int GetPlayerAttackBase() const;
    int GetPlayerHealthBase() const;
    // The speed of an enemy that heads this way; the ground is the same in all directions.
    float GetRealSpeed(Vec3 /*direction*/, float speed) const { return speed; }

    // Null, with an error, for a value that is no mode.
    static GameLevelManager* GetLevelManager(GameMode mode);
    // Over all modes.
    static int GetTotalLevelTries();
    int GetLevelRequiredEnergy() const;
    ItemList GetLevelRewards(bool victory) const;
    std::string GetLevelTitle() const;
    int GetLevelStoryIndex() const;
    int GetLevelStoryVariationIndex() const;
    int GetLevelTries() const;
    EnvironmentType GetEnvironmentType() const;
    // The enemies' multipliers in the level's first and last stage; between runs, in the selected chapter's.
    float GetLevelEnemyAttackStart() const;
    float GetLevelEnemyAttackEnd() const;
    float GetLevelEnemyHealthStart() const;
    float GetLevelEnemyHealthEnd() const;

    GameVictoryUiData GetGameVictoryUiData();
    // Reports a record only the first time that it is asked.
    GameDefeatUiData GetGameDefeatUiData();

private:
    void Start() override;
    void Update() override;

    GameLevelManager& Provider() const;
    GameLevelManager& EnemyProvider() const;
    bool PayEnergy() const;
    void ChooseFirstLevel();
    void OnGamePreInit();
    void OnGameInit();
    void OnStart();
    void OnWin();
    void OnRevive();
    void OnGameEnd();

    State state = State::NONE;
    std::optional<GameLevel> gameLevel; // empty until the chapters have loaded
    float coinCount = 0;
    int killCount = 0;
    std::optional<Stat> coinStat;
    int currentChapterRecordSurvivedSeconds = 0; // as it stood when the run began
    std::optional<ItemList> paidRewards;         // of this run
};
