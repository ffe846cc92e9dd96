/*
 * Checks how remote values override the default difficulty settings. A test writes one value to
 * the file of remote values, boots again and asks the manager for a record, passing the default
 * along. The manager returns that very default when it has nothing usable, and otherwise a record
 * built from the value.
 */
#include "engine/assets/data_node.h"
#include "framework/core/events/event_manager.h"
#include "game/data/enemies/difficulty_config.h"
#include "game/data/events/game_state_events.h"
#include "game/services/game_remote_config_manager.h"
#include "host/local_services/analytics/local_analytics.h"
#include "tests/support/framework_test.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

class GameRemoteConfig : public FrameworkTest {
protected:
    GameRemoteConfig() { Boot("<GameRemoteConfigManager/>"); }

    static GameRemoteConfigManager& Remote() { return GameRemoteConfigManager::Instance(); }

    // The value is written as a JSON string even when it is JSON itself. The file holds this one
    // key, so a value from an earlier launch in the same test is gone.
    void LaunchWith(std::string_view key, std::string_view value) {
        const std::string file = "{" + JsonQuote(key) + ": " + JsonQuote(value) + "}";
        host.disk.Write(LocalAnalytics::REMOTE_VALUES_FILE, AsBytes(file));
        Reboot("<GameRemoteConfigManager/>");
    }
};

TEST_F(GameRemoteConfig, GlobalFactorKeepsTheDefaultSwitch) {
    const GlobalDifficulty fallback{false, 1};
    // Comparing addresses shows that the default itself comes back and not a copy, so the
    // reference is valid only as long as the caller's default lives.
    EXPECT_EQ(&Remote().GetGlobalDifficulty(fallback), &fallback);
    LaunchWith("difficulty", " 1.25 ");
    EXPECT_THAT(Remote().GetGlobalDifficulty(fallback), testing::FieldsAre(false, 1.25f));
}

TEST_F(GameRemoteConfig, ProgressReplacesWholeChaptersFromTheFirst) {
    const Vec2 old(9, 9);
    const ProgressDifficulty fallback{false, {old, old, old}, {old, old, old}};
    // The empty entry is skipped, so the pairs are (1,2) and (3,4) for the first list, (5,6) and
    // (7,8) for the second. The final 0,0 changes nothing, and the third entries keep the default.
    LaunchWith("progress", "1,2,,3,4,5,6,7,8,0,0");
    EXPECT_THAT(
        Remote().GetProgressDifficulty(fallback),
        testing::FieldsAre(true, ElementsAre(Vec2(1, 2), Vec2(3, 4), old), ElementsAre(Vec2(5, 6), Vec2(7, 8), old)));
}

TEST_F(GameRemoteConfig, AnInactiveRecordSwitchesTheDefaultOff) {
    const DynamicDifficulty fallback{.active = true};
    // A record without "active" is present but off, which differs from an absent one: the
    // default's true does not survive.
    LaunchWith("dynamic", "{}");
    EXPECT_FALSE(Remote().GetDynamicDifficulty(fallback).active);
    LaunchWith("dynamic", R"({"active": true, "min": 0.5, "points": [{"x": 1, "y": -0.25}]})");
    EXPECT_THAT(Remote().GetDynamicDifficulty(fallback),
                testing::FieldsAre(true, 0.5f, 0, ElementsAre(Vec2(1, -0.25f))));
}

TEST_F(GameRemoteConfig, AnUnusableValueIsLoggedAndCountsAsAbsent) {
    // The normalizer's value is well-formed JSON and is refused all the same. 1e60 is beyond the
    // range of a float, which ends at about 3.4e38.
    const std::pair<std::string, std::string> cases[] = {
        {"difficulty", "NaN"},
        {"progress", "1,2,x,4"},
        {"normalizer", R"({"active": true, "granularity": 30, "points": [{"x": 0, "y": 1}]})"},
        {"enforcer", R"({"baseValue": 1e60})"},
        {"dynamic", "{"},
    };
    const DifficultyConfig defaults;
    for (const auto& [key, value] : cases) {
        LaunchWith(key, value);
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(StartsWith("Remote Config failed to parse. (Key:" + key + ", Value:" + value + ")\n")));
        EXPECT_EQ(&Remote().GetGlobalDifficulty(defaults.global), &defaults.global);
        EXPECT_EQ(&Remote().GetProgressDifficulty(defaults.progress), &defaults.progress);
        EXPECT_EQ(&Remote().GetDifficultyNormalizer(defaults.normalizer), &defaults.normalizer);
        EXPECT_EQ(&Remote().GetDifficultyEnforcer(defaults.enforcer), &defaults.enforcer);
        EXPECT_EQ(&Remote().GetDynamicDifficulty(defaults.dynamic), &defaults.dynamic);
    }
}

TEST_F(GameRemoteConfig, NewValuesAreParsedOnlyOnEnteringTheMenus) {
    // Each parse of this value shows as one error.
    LaunchWith("difficulty", "hard");
    // Drops the error of the parse at launch. After that, neither the arrival of new values nor
    // the start of a game parses; the first entry to the menus does, and the second finds nothing
    // new.
    TakeErrors();
    EventManager::Call<Events::Analytics::RemoteConfigReceived>();
    EventManager::Call(Events::GameState::GamePreInit({}, false));
    EXPECT_EQ(TakeErrors().size(), 0u);
    EventManager::Call<Events::GameState::UiPreInit>();
    EventManager::Call<Events::GameState::UiPreInit>();
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
