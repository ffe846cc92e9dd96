// Trials, which the player knows as challenges: each completed chapter again at three difficulties, won in order, each
// for a reward of gems. A trial's run is the chapter's, with the difficulty's factors laid over it.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "game/data/events/game_state_events.h"
#include "game/data/ui/trial_ui_data.h"
#include "game/progression/levels/game_level_manager.h"

#include <utility>

class TrialManager final : public GameLevelManager, public Singleton<TrialManager> {
public:
    using Difficulty = TrialDifficulty;
    using PlayState = TrialPlayState;
    using TrialUiData = ::TrialUiData;

    static constexpr const char* UNLOCKABLE_NAME = "Challenges";
    static constexpr const char* SAVE_FILE_NAME = "chapter-challenges.bin";
    static constexpr int SAVE_FILE_VERSION = 1;
    static constexpr int DIFFICULTY_COUNT = 3;

    struct TrialsSave {
        std::vector<TrialUiData> trials; // three for each completed chapter, by chapter and then by difficulty
    };

    int GetStoryIndex() override;
    int GetStoryVariationIndex() override;
    float GetEnemyAttackStart() override;
    float GetEnemyHealthStart() override;
    float GetEnemyAttackEnd() override;
    float GetEnemyHealthEnd() override;
    ItemList GetRewards(bool victory, const RunTally& tally) override;
    int GetRequiredEnergy() override;
    int GetTries() override;
    int GetTotalTries() override;
    std::string GetTitle(int level, int subLevel) override;
    EnvironmentType GetEnvironmentType() override;

    // Three for each completed chapter, by chapter and then by difficulty.
    const std::vector<TrialUiData>& GetTrialUiDatas() const { return save.trials; }
    // Null when there is none. Copy it to keep it.
    const TrialUiData* GetTrialUiData(int level, Difficulty difficulty) const;
    bool IsAnyUnclaimedRewardAvailable() const;
    // `quiet` grants the gems without the reward screen.
    void ClaimPressed(int level, Difficulty difficulty, bool quiet);

    // The level and sub-level of the first trial that can be played and is not yet won, or (0, 0).
    std::pair<int, int> CheatGetFirstUnlockedTrial();
    // Counts and pays a run that got as far as `progress`; 1 wins it.
    void CheatTry(int level, int subLevel, float progress);
    void CheatClaim();

private:
    void Start() override;
    void Init();
    void InitializeTrialUiDatas();
    // The record that comes next by position, as it is before its first run.
    TrialUiData NextRecord();
    TrialUiData* Find(int level, Difficulty difficulty);

    void OnGamePreInit(const Events::GameState::GamePreInit& run);
    void OnTrialInit(int level, int subLevel, bool resumed);
    void ApplyFactors() const;
    void OnTrialWin();

    void Load();
    void Repair();
    void Save() const;
    void SaveAndCall() const;

    TrialsSave save;
    // The present run. A script can start a trial that has no record yet, which is played but not recorded.
    bool isTrial = false;
    int runLevel = 1;
    Difficulty runDifficulty = Difficulty::EASY;
};
