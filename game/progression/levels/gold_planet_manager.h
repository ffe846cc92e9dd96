// The gold mine: a few runs a day that pay only coins. Its enemies are measured against the hero, so it stays equally
// hard whatever the hero wears.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "game/data/events/game_state_events.h"
#include "game/data/ui/gold_planet_ui_data.h"
#include "game/progression/levels/game_level_manager.h"

class GoldPlanetManager final : public GameLevelManager, public Singleton<GoldPlanetManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "gold-planet.bin";
    static constexpr int SAVE_FILE_VERSION = 0;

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

    bool IsAnyChallengeLeft() const { return save.challengesLeft != 0; }
    GoldPlanetUiData GetGoldPlanetUiData();

private:
    struct GoldPlanetSave {
        int challengesLeft = 0; // today
        int tries = 0;          // ever
    };

    void Start() override;
    void OnGamePreInit(const Events::GameState::GamePreInit& run);
    void OnRunEnded();
    void Refill();
    void Load();
    void Save() const;
    void SaveAndCall() const;

    GoldPlanetSave save;
    bool isAttemptDue = false; // a gold-mine run is under way and has not cost its attempt yet
};
