/*
 * Checks how a run outlives the app: what comes back after a relaunch, which file versions are
 * read and which contents are refused. Some tests play and launch the game again, while others
 * write a file integer by integer and hand it to SavedRun::Read. Those rely on one order of
 * fields, shared by the enum and the sample run, because bad values are put in by index.
 */
#include "framework/core/save/game_save.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/level/xp_manager.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/skills/booster.h"
#include "game/skills/skill_manager.h"
#include "game/skills/weapon.h"
#include "tests/support/run_test.h"

namespace {

// The fields of "in-game.bin" behind its version and its flag.
enum Field {
    LEVEL,
    KILLS,
    COINS,
    XP,
    XP_LEVEL,
    TIME,
    CHESTS,
    HEALTH,
    GEM_KINDS,
    GEM,
    GEMS,
    WEAPONS,
    WEAPON,
    WEAPON_LEVEL,
    DAMAGE,
    BOOSTERS,
    SUB_LEVEL,
    MODE
};
// One value for each Field, in its order. Lists are preceded by their count: GEM_KINDS = 1 is
// followed by one kind and its amount, WEAPONS = 1 by one weapon with level and damage, BOOSTERS =
// 0 by nothing. Changing a count therefore shifts every field behind it.
const std::vector<int> TRIAL_RUN = {2, 30, 40, 1, 5, 65, 0, 700, 1, 2, 10, 1, 0, 3, 0, 0, 3, 1};

class SavedRuns : public RunTest {
protected:
    SavedRun ReadBack(int version, const std::vector<int>& fields) {
        GameSave save = GameSave::ForWriting(version);
        save.WriteBool(true);
        for (const int field : fields) save.WriteInt(field);
        save.Save("probe.bin");
        // Gives the save time to reach the file before it is opened for reading.
        RunFor(0.5);
        GameSave file = GameSave::ForReading("probe.bin");
        return SavedRun::Read(file);
    }
};

TEST_F(SavedRuns, AKilledRunResumesFromItsLastSave) {
    GameManager::Instance().AddKill(7);
    GameManager::Instance().AddCoin(9);
    XpManager::Instance().SetXpLevel(4);
    XpManager::Instance().XpCollected(2);
    for (int i = 0; i < 10; ++i) XpManager::Instance().CheatXp({float(i) * 4, 0, 20});
    SkillManager::Instance().UpgradeTo(WeaponType::KNIFE, 3);
    SkillManager::Instance().UpgradeTo(BoosterType::PLAYER_SPEED, 2);
    PlayerController::Instance().SetHealth(0.5f);
    RunFor(13);
    // Comes after the last save, made at about 10, and must be lost: the kills return as 7, not
    // 107.
    GameManager::Instance().AddKill(100);
    Launch();
    AwaitGameScene();

    EXPECT_NEAR(StoryManager::Instance().GetCurrentTime(), 10, 1);
    EXPECT_EQ(GameManager::Instance().GetKill(), 7);
    EXPECT_EQ(GameManager::Instance().GetCoin(), 9);
    EXPECT_EQ(XpManager::Instance().GetXpLevel(), 4);
    EXPECT_EQ(XpManager::Instance().GetXpCount(), 2);
    // The setting is a percentage of the ten gems dropped above, 10 * p / 100 = p / 10. With 80,
    // eight gems would come back.
    EXPECT_NEAR(XpManager::Instance().GetXps().At(XpType::GREEN),
                XpManager::Config().initialRegenerationProbability / 10, 1);
    EXPECT_EQ(SkillManager::Instance().GetWeapon(WeaponType::KNIFE)->Level(), 3);
    EXPECT_EQ(SkillManager::Instance().GetBooster(BoosterType::PLAYER_SPEED)->Level(), 2);
    // Health is saved as a whole number, and 0.5 must become 1, since 0 would bring back a dead
    // hero.
    EXPECT_EQ(PlayerController::Instance().Health(), 1);
}

TEST_F(SavedRuns, ALostRunIsNotSavedAgain) {
    GameManager::Instance().AddKill(7);
    PlayerController::Instance().CheatDeath();
    Relaunch();
    EXPECT_EQ(GameManager::Instance().GetKill(), 0);
}

TEST_F(SavedRuns, BothVersionsOfTheFileAreRead) {
    const SavedRun run = ReadBack(1, TRIAL_RUN);
    EXPECT_TRUE(run.isValid);
    EXPECT_EQ(run.gameLevel, (GameLevel{GameMode::TRIAL, 2, 3}));
    EXPECT_EQ((std::vector{run.killCount, run.coinCount, run.xpCount, run.xpLevel, run.time, run.playerHealth}),
              (std::vector{30, 40, 1, 5, 65, 700}));

    // Version 0 ends before SUB_LEVEL, so its 16 values give level 2 with the default mode and
    // sub-level.
    const SavedRun old = ReadBack(0, {TRIAL_RUN.begin(), TRIAL_RUN.begin() + SUB_LEVEL});
    EXPECT_TRUE(old.isValid);
    EXPECT_EQ(old.gameLevel, GameLevel{.level = 2});
}

TEST_F(SavedRuns, AShortOrImpossibleFileHoldsNoRun) {
    // Tries every length from 0 to 17 fields; the full run has 18.
    for (auto end = TRIAL_RUN.begin(); end != TRIAL_RUN.end(); ++end)
        EXPECT_FALSE(ReadBack(1, {TRIAL_RUN.begin(), end}).isValid) << end - TRIAL_RUN.begin() << " fields";

    // Each pair spoils one field of an otherwise valid run, so a refusal can be put down to that
    // field. A count of 1 << 30 announces about a billion entries that the file does not hold.
    const std::pair<Field, int> faults[] = {{LEVEL, 0},      {LEVEL, 999},       {KILLS, -1},     {XP_LEVEL, 0},
                                            {TIME, -5},      {CHESTS, 1 << 30},  {GEM_KINDS, -1}, {GEM, 77},
                                            {GEMS, 1 << 30}, {WEAPONS, 1 << 30}, {SUB_LEVEL, 4},  {MODE, 3}};
    for (const auto& [field, value] : faults) {
        std::vector<int> fields = TRIAL_RUN;
        fields[field] = value;
        EXPECT_FALSE(ReadBack(1, fields).isValid) << "field " << field << " = " << value;
    }
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("save file")));
}

} // namespace
