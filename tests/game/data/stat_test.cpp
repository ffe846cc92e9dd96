/*
 * Checks how a Stat combines its modifier layers into one value, whom it tells when that value
 * changes, and how layers are shared between stats. Layers given with true are set through the
 * stat itself; with false, they are reached through StatManager by parameter and layer type. A
 * GamePreInit event starts a new set of shared layers.
 */
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/data/stats/stat.h"
#include "game/data/stats/stat_manager.h"
#include "tests/support/framework_test.h"

using enum ParameterType;
using testing::ElementsAre;

namespace {

struct Stats : FrameworkTest {
    // The shared layers are looked up in a StatManager, so one must be running before a test makes
    // its stats.
    Stats() { Boot("<StatManager/>"); }
};

TEST_F(Stats, AddsEveryPlusBeforeMultiplyingByEachFactor) {
    Stat stat("TEST", {ModifierType::BOOSTER, ModifierType::POWER}, true);
    stat.GetModifier("MAIN")->Set(FACTOR, 50);
    stat.GetModifier("POWER")->Set(PLUS, 2);
    // There is no base yet, so the value is (0 + 2) * 1.5 = 3.
    EXPECT_EQ(stat.Value(), 3);
    stat.GetModifier("BOOSTER")->Set(BASE, 10);
    stat.GetModifier("POWER")->Set(FACTOR, 100);
    // (10 + 2) * 1.5 * 2 = 36. Adding the two factors together first would give 12 * 2.5 = 30.
    EXPECT_EQ(stat.Value(), 36);
}

TEST_F(Stats, ReportsASecondBaseAndASecondLayer) {
    Stat stat("TEST", {ModifierType::POWER, ModifierType::BOOSTER}, true);
    stat.GetModifier("BOOSTER")->Set(BASE, 7);
    // Set after the other base but in an earlier layer, to show that the order of layers decides
    // and not the order of calls.
    stat.GetModifier("POWER")->Set(BASE, 3);
    stat.AddModifier(ModifierType::MAIN, true);
    EXPECT_EQ(stat.Value(), 7) << "the layer that was added last gives the base";
    EXPECT_THAT(TakeErrors(), ElementsAre("Multiple base values found.", "Modifier is already added MAIN"));
}

TEST_F(Stats, TellsListenersOfChangesOnlyIncludingThoseAddedMeanwhile) {
    Stat stat("TEST");
    std::vector<float> heard;
    stat.AddListener([&](const Stat::CallbackData& change) {
        heard.push_back(change.oldValue);
        // Added while the change is being announced, and still called for that same change.
        stat.AddListener([&](const Stat::CallbackData& late) { heard.push_back(late.newValue); });
    });
    stat.GetModifier(ModifierType::MAIN)->Set(BASE, 4);
    // Sets the same value again, which must tell nobody; otherwise more than 0 and 4 would be
    // heard.
    stat.GetModifier(ModifierType::MAIN)->Set(BASE, 4);
    EXPECT_THAT(heard, ElementsAre(0, 4));
}

TEST_F(Stats, SharedLayerReachesEveryLivingStatOfItsIdUntilTheNextRun) {
    const std::vector<ModifierType> layers{ModifierType::BOOSTER};
    Stat first("WEAPON_DAMAGE", layers, false);
    auto gone = std::make_unique<Stat>("WEAPON_DAMAGE", layers, false);
    Stat second("WEAPON_DAMAGE", layers, false);
    Stat other("WEAPON_RANGE", layers, false);
    // Destroyed before the shared layer changes, so the change must reach only the two stats that
    // remain.
    gone.reset();
    StatManager::Get(WeaponParameter::DAMAGE, ModifierType::BOOSTER)->Set(PLUS, 5);
    EXPECT_THAT((std::array{first.Value(), second.Value(), other.Value()}), ElementsAre(5, 5, 0));

    EventManager::Call(Events::GameState::GamePreInit({}, false));
    // A stat made after the event gets a fresh layer and starts from 0, while one made before it
    // keeps its old layer and the 5.
    EXPECT_EQ(Stat("WEAPON_DAMAGE", layers, false).Value(), 0);
    EXPECT_EQ(first.Value(), 5);
}

} // namespace
