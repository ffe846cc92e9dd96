// The layouts of the small files of the game, byte for byte, as written on a first start and after a change.
#include "framework/services/ads/ad_manager.h"
#include "game/data/skills/skill_types.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/tutorial_in_game.h"
#include "game/run/hero/player_controller.h"
#include "game/run/save/in_game_save_manager.h"
#include "tests/game/progression/account_test.h"

namespace {

class SaveLayouts : public AccountTest {
protected:
    Bytes Saved(const std::string& file) {
        RunFor(1);
        return host.disk.Read("Saves/" + file);
    }
};

TEST_F(SaveLayouts, AFirstStartWritesTheSmallFiles) {
    EXPECT_EQ(Saved("game-state.bin"), Pack(0, false));
    EXPECT_EQ(Saved("tutorialingame.bin"), Pack(0, TutorialState::END_STATE));
    EXPECT_EQ(Saved("app-update.bin"), Pack(0, "", ""));
    EXPECT_EQ(Saved("difficulty.bin"), Pack(3, 0));
}

// Written only once the offer is taken; a file too short to say counts as taken.
TEST_F(SaveLayouts, TheNoAdsOfferIsKeptOnceTaken) {
    EXPECT_FALSE(host.disk.Exists("Saves/no-ads.bin"));
    EventManager::Call<Events::Monetization::NoAdsPurchased>();
    EXPECT_EQ(Saved("no-ads.bin"), Pack(0, true));
    LaunchWith("no-ads.bin", Pack(0, false));
    EXPECT_FALSE(AdManager::IsNoAdsOwned());
    LaunchWith("no-ads.bin", Pack(0));
    EXPECT_TRUE(AdManager::IsNoAdsOwned());
    TakeErrors();
}

TEST_F(SaveLayouts, TheInGameTutorialKeepsItsStep) {
    LaunchWith("tutorialingame.bin", Pack(0, TutorialState::COLLECT_GEMS));
    EXPECT_EQ(TutorialInGame::Instance().GetState(), TutorialState::COLLECT_GEMS);
    TutorialInGame::Instance().Skip();
    EXPECT_EQ(Saved("tutorialingame.bin"), Pack(0, TutorialState::END_STATE));
}

TEST_F(SaveLayouts, TheRemoteVersionsAreKeptInTheirOrder) {
    host.disk.Write("remote-config.json", AsBytes(R"({"required-version": "9", "recom-version": "8"})"));
    Relaunch();
    EXPECT_EQ(Saved("app-update.bin"), Pack(0, "9", "8"));
    host.disk.Write("remote-config.json", AsBytes(R"({"recom-version": "7"})"));
    Relaunch();
    EXPECT_EQ(Saved("app-update.bin"), Pack(0, "9", "7"));
}

TEST_F(SaveLayouts, ADefeatAddsItsLevelToTheStoredDifficulties) {
    LaunchWith("difficulty.bin", Pack(3, 1, GameMode::TRIAL, 2, 1, 1.5f, 0.75f));
    StartRun();
    PlayerController::Instance().CheatDeath();
    EXPECT_EQ(Saved("difficulty.bin"),
              Pack(3, 2, GameMode::TRIAL, 2, 1, 1.5f, 0.75f, GameMode::CHAPTER, 1, 0, 1.f, 1.f));
}

TEST_F(SaveLayouts, ARunInProgressIsSavedFieldByField) {
    StartRun();
    GameManager::Instance().AddKill(7);
    GameManager::Instance().AddCoin(9);
    InGameSaveManager::Instance().FetchAndSave();
    // Valid, chapter 1, kills, coins, xp, its level, time, chests, health; no gem, the knife, no booster; the mode.
    EXPECT_EQ(Saved("in-game.bin"),
              Pack(1, true, 1, 7, 9, 0, 1, 0, 0, 1000, 0, 1, WeaponType::KNIFE, 1, 0.f, 0, 0, GameMode::CHAPTER));
}

} // namespace
