// Keeps a snapshot of the run that is being played, so that one which the system has killed can be resumed from the
// menus. Each manager rebuilds its own share when a run begins: if IsValid, from the values below.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/run/save/saved_run.h"

#include <algorithm>

class InGameSaveManager final : public Component, public Singleton<InGameSaveManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "in-game.bin";
    static constexpr int SAVE_FILE_VERSION = 1;
    static constexpr float SAVE_FILE_UPDATE_INTERVAL = 10; // seconds of game time

    // While a run begins: whether it is a resumed one.
    bool IsValid() const { return run.isValid; }
    GameLevel GetGameLevel() const { return run.gameLevel; }
    int GetLevelNum() const { return run.gameLevel.level; }
    int GetKillCount() const { return run.killCount; }
    int GetCoinCount() const { return run.coinCount; }
    int GetXpCount() const { return run.xpCount; }
    int GetXpLevel() const { return run.xpLevel; }
    int GetTime() const { return run.time; }
    int GetChestCount() const { return run.chestCount; }
    // At least 1: a fraction is saved as 0, and a hero who resumed with that could never die.
    int GetPlayerHealth() const { return std::max(run.playerHealth, 1); }
    const std::vector<SavedRun::Gems>& GetGems() const { return run.gems; }
    // The skills come unchecked from the file.
    const std::vector<SavedRun::Weapon>& GetWeapons() const { return run.weapons; }
    const std::vector<SavedRun::Booster>& GetBoosters() const { return run.boosters; }

    // Discards the snapshot (true) or keeps it valid (false), and writes the file.
    void ResetInGameSave(bool reset);
    // Takes a snapshot and writes it; only while the run is being played.
    void FetchAndSave();

private:
    void Start() override;
    void OnAppPause(bool paused) override;

    void Load();
    void Save() const;
    void Fetch();
    void OnRunOver();
    void OfferToContinue() const;
    Routine SaveRegularly();

    SavedRun run;
};
