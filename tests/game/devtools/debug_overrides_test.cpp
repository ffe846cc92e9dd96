/*
 * Checks which object answers the game's questions about developer overrides, and what it answers.
 * Two fixtures launch with an overlay that switches on a different part of the harness, and a
 * third is a launch without development rights. Most questions go straight to the debug component,
 * the others through the access point the game uses.
 */
#include "engine/platform/disk.h"
#include "game/data/devtools/developer_access.h"
#include "game/devtools/debug_manager.h"
#include "tests/support/engine_test.h"

namespace {

class Harness : public EngineTest {
protected:
    // With an empty first scene, just the objects a test creates are there; the overlay brings the
    // harness its config.
    explicit Harness(const std::string& overlay) : EngineTest({.firstScene = ""}, {overlay}) {}

    // Built after the base class has started the engine, which it needs. The scene object owns the
    // component, so this is a mere reference.
    DebugManager& debug = SceneObject::Create("Debug").Add<DebugManager>();
};

struct GameHarness : Harness {
    GameHarness() : Harness("debug-game") {}
};

struct ProgressHarness : Harness {
    ProgressHarness() : Harness("debug-progress") {}
};

TEST_F(GameHarness, AnswersFromItsOwnSwitchesAlone) {
    // Compares addresses: the component itself has become the access point.
    EXPECT_EQ(&DeveloperAccess::Get(), &debug);
    EXPECT_TRUE(debug.ShouldSkipUi());
    EXPECT_FALSE(debug.ShouldSkipIntro());
    EXPECT_FALSE(debug.ShouldSkipOverlay("UnlockMenu"));
    EXPECT_FALSE(debug.ShouldInitializeSkills());
    EXPECT_THAT(debug.GetWeaponsForInitialization(), testing::ElementsAre(testing::FieldsAre(WeaponType::KNIFE, 3)));
    // The knife is the weapon this harness hands out, so its upgrades go on while the rocket's are
    // skipped.
    EXPECT_FALSE(debug.ShouldSkipSkillUpgrade(WeaponType::KNIFE));
    EXPECT_TRUE(debug.ShouldSkipSkillUpgrade(WeaponType::ROCKET));
    EXPECT_EQ(debug.GetPlayerAttack(), 0);

    debug.OverridePlayerPower(50, 900);
    EXPECT_TRUE(debug.ShouldOverridePlayerPower());
    EXPECT_EQ(debug.GetPlayerHealth(), 900);
}

// A tool's record is asked for at each use, so that it may follow the level that is being weighed.
TEST_F(GameHarness, AsksAToolForItsEnforcerRecordAtEachUse) {
    EXPECT_EQ(debug.GetDifficultyEnforcerConfig(), nullptr);
    float granularity = 0.5f;
    // Captures the variable by reference, so the change to 2 below shows in the next answer
    // without a second call here.
    debug.OverrideDifficultyEnforcer(
        [&] { return DifficultyEnforcer{.active = true, .outsideHealthGranularity = granularity}; });
    ASSERT_NE(debug.GetDifficultyEnforcerConfig(), nullptr);
    EXPECT_EQ(debug.GetDifficultyEnforcerConfig()->outsideHealthGranularity, 0.5f);
    granularity = 2;
    EXPECT_EQ(DeveloperAccess::Get().GetDifficultyEnforcerConfig()->outsideHealthGranularity, 2);
}

// Outside a development launch the game's questions never reach the harness, whatever the profile holds for it;
// only a script's power, which no player's build can set, opens the way.
using PlayerLaunch = EngineTest;

TEST_F(PlayerLaunch, LeavesTheHarnessOutUnlessAScriptSetsThePower) {
    // Written before the component is created, so the switches are there for it to find.
    host.disk.Write(DebugManager::PROFILE_CONFIG_NAME, AsBytes(R"({"gameTest": {"active": true, "skipUi": true}})"));
    DebugManager& debug = SceneObject::Create("Debug").Add<DebugManager>();
    const DeveloperAccess& access = DeveloperAccess::Get();
    EXPECT_NE(&access, &debug);
    EXPECT_FALSE(access.ShouldSkipUi());
    EXPECT_FALSE(access.ShouldOverridePlayerPower());

    debug.OverridePlayerPower(50, 900);
    // Fetched anew, as setting the power changes which object answers. The profile's skipUi is
    // still left out.
    EXPECT_EQ(DeveloperAccess::Get().GetPlayerHealth(), 900);
    EXPECT_FALSE(DeveloperAccess::Get().ShouldSkipUi());
}

TEST_F(ProgressHarness, SkipsTheIntroAndTheListedPopUps) {
    EXPECT_TRUE(debug.ShouldSkipIntro());
    EXPECT_FALSE(debug.ShouldSkipUi());
    EXPECT_TRUE(debug.ShouldSkipOverlay("UnlockMenu"));
    EXPECT_FALSE(debug.ShouldSkipOverlay("ShopMenu"));
    // Unlike the other overlay, this one holds no weapon's upgrades back, and the attack of 7
    // comes from it without a script.
    EXPECT_FALSE(debug.ShouldSkipSkillUpgrade(WeaponType::ROCKET));
    EXPECT_EQ(debug.GetPlayerAttack(), 7);
    EXPECT_EQ(debug.GetEnemyHealthEnd(), 0);
}

} // namespace
