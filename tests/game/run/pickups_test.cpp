/*
 * Checks the things that lie in the arena, namely gems, boxes, power-ups and chests, from their
 * appearance until the hero has them. Gems come straight from the pool with a tiny value each, so
 * the hero's experience can be read as a number of gems. Pooled objects are used again, so several
 * tests look for a thing that is counted twice or acts beyond its use.
 */
#include "game/data/run/powerup_config.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/xp_manager.h"
#include "game/run/pickups/collectible.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/pickups/indicator.h"
#include "game/run/pickups/xp_controller.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/run/screens/chest/chest_menu.h"
#include "tests/support/run_test.h"

namespace {

constexpr float CRUMB = 1.0f / 1024; // sums exactly, and never fills the bar

class PickupsTest : public RunTest {
protected:
    static CollectibleGenerator& Generator() { return CollectibleGenerator::Instance(); }
    static SceneObject& Gems() { return LevelController::Instance().XpsParent(); }
    // Turns experience back into gems: 900 of them add up to 900 / 1024, which reads as exactly
    // 900.
    static float Crumbs() { return XpManager::Instance().GetXpCount() / CRUMB; }
    static Indicator* FindIndicator() { return UiManager::Instance().Object().FindInChildren<Indicator>(); }

    // Goes round XpManager, which merges gems that lie close together, so each call leaves an
    // object of its own.
    static SceneObject& DropGem(Vec3 position) {
        SceneObject& gem = LevelPool::Instance().GetXp(&Gems());
        gem.SetPosition(position);
        gem.Get<XpController>().Init(XpType::SMALL, XpColor::GREEN, XpSize::SMALL, CRUMB);
        return gem;
    }
};

TEST_F(PickupsTest, ATouchedGemBacksOffAndBringsWhatWasMergedIntoIt) {
    DropGem({8, 0, 0});
    SceneObject& gem = DropGem({2, 0, 0});
    // Filled up to its limit below. The six crumbs expected at the end are the gem's own one and
    // five merged ones.
    XpController& merged = gem.Get<XpController>();
    while (merged.CanAddAdditionalValue()) merged.AddAdditionalValue(CRUMB);

    // The gem first flies away, from x = 2 to beyond 5, and is back under 4 a moment later. It has
    // paid nothing by then, because its value counts on arrival.
    RunFor(0.24);
    EXPECT_GT(gem.Position().x, 5);
    RunFor(0.12);
    EXPECT_LT(gem.Position().x, 4);
    EXPECT_EQ(Crumbs(), 0);
    RunFor(1);
    EXPECT_EQ(Crumbs(), 6);
    // The gem at x = 8 was out of reach and is the one that stays.
    EXPECT_EQ(Gems().ChildCount(), 1);
}

TEST_F(PickupsTest, MagnetsCountEveryGemOnceHoweverManyThereAre) {
    constexpr int COUNT = 900;
    for (int i = 0; i < COUNT; ++i) DropGem(Math::Heading(float(i)) * 20.0f);
    Generator().MoveXpsTowardPlayer();
    Step(2);
    // The second magnet comes two frames after the first, so a gem that both of them pull must
    // still pay once.
    Generator().MoveXpsTowardPlayer();
    RunFor(1);
    EXPECT_EQ(Gems().ChildCount(), 0);

    DropGem({20, 0, 0}); // a used one, which no old timer may collect
    RunFor(2);
    EXPECT_EQ(Crumbs(), COUNT);
}

TEST_F(PickupsTest, BoxesAppearOutOfSightAndBreakOnce) {
    ASSERT_TRUE(
        RunUntil([] { return !Generator().GetBoxes().empty(); }, PowerupConfig::Get().boxGenerationInterval + 1));
    SceneObject& box = *Generator().GetBoxes().front();
    EXPECT_FALSE(CameraManager::Instance().IsVisibleInScreen(ScreenSizeType::SCREEN, box.Position()));

    // Two reports for the same box must leave a single entry in the list, which the hero's touch
    // then removes.
    Generator().OnBoxDestroyed(box);
    Generator().OnBoxDestroyed(box);
    ASSERT_EQ(Generator().GetBoxes().size(), 1U);
    Generator().GetBoxes().front()->Get<Collectible>().OnPlayerHit(PlayerController::Instance().Object());
    RunFor(0.5);
    EXPECT_TRUE(Generator().GetBoxes().empty());
}

TEST_F(PickupsTest, PowerUpsTakeEffectWhenTheyArrive) {
    PlayerController& hero = PlayerController::Instance();
    // Starts this low so that the maximum does not cut the healing short.
    hero.SetHealth(1);
    // Stands within reach of the bomb, which has to clear it: the "Boxes" parent is empty at the
    // end.
    Generator().GenerateBox({-7, 0, -7});
    for (const PowerupType type : {PowerupType::MEDKIT, PowerupType::COIN_2, PowerupType::BOMB})
        Generator().GetPowerUp({}, type);
    const ObjectUse blueprint(*Generator().GetPowerUp({30, 0, 0}, PowerupType::BLUEPRINT));
    RunFor(1.6);

    // With a maximum of 200 and 30 percent, for example, the health would be 1 + 200 * 30 / 100 =
    // 61.
    EXPECT_FLOAT_EQ(hero.Health(),
                    1 + hero.MaxHealth() * float(PowerupConfig::Get().meatHealthIncreasePercentage) / 100);
    EXPECT_GT(GameManager::Instance().GetCoin(), 0);
    EXPECT_EQ(Generator().Object().Child("Boxes").ChildCount(), 0);
    EXPECT_FALSE(blueprint);
}

TEST_F(PickupsTest, TrialsHaveNoCoins) {
    StartRun({GameMode::TRIAL, 1, 1});
    // The result is null when the mode has no such power-up, so a caller has to check the pointer.
    EXPECT_EQ(Generator().GetPowerUp({9, 0, 0}, PowerupType::COIN_3), nullptr);
    EXPECT_NE(Generator().GetPowerUp({9, 0, 0}, PowerupType::MEDKIT), nullptr);
}

TEST_F(PickupsTest, AChestIsPointedToWhileOutOfSightAndOpensItsScreen) {
    Generator().SetChest({0, 0, -90});
    RunFor(0.5);
    SceneObject& arrow = FindIndicator()->Object();
    EXPECT_TRUE(arrow.Child("VisiblePart").IsActiveSelf());
    // The chest lies straight down the screen from the hero, and 270 degrees counted from the
    // right points down.
    EXPECT_NEAR(arrow.EulerAngles().z, 270, 2);

    SceneObject& hero = PlayerController::Instance().Object();
    // Ten short of the chest it is in view, so the arrow hides but its indicator stays. On the
    // chest itself the menu opens and the indicator goes.
    hero.SetPosition({0, 0, -80});
    RunFor(0.1);
    EXPECT_FALSE(arrow.Child("VisiblePart").IsActiveSelf());

    hero.SetPosition({0, 0, -90});
    EXPECT_TRUE(RunUntil([] { return UiManager::Instance().IsActive<ChestMenu>(); }, 1));
    EXPECT_EQ(FindIndicator(), nullptr);
}

TEST_F(PickupsTest, ChestsComeBackWithAResumedRunButNotWithANewOne) {
    // Three chests on one spot must stay three, both in the arena and in the save.
    for (int i = 0; i < 3; ++i) Generator().SetChest({50, 0, 0});
    Relaunch();
    EXPECT_EQ(Generator().GetChestCount(), 3);
    StartRun();
    EXPECT_EQ(Generator().GetChestCount(), 0);
    EXPECT_EQ(FindIndicator(), nullptr);
}

} // namespace
