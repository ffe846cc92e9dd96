#include "engine/assets/data_files.h"
#include "game/data/liveops/shop_config.h"
#include "game/data/skills/skill_config.h"
#include "game/devtools/debug_config.h"
#include "tests/support/game_test.h"

namespace {

// Starting the game has loaded and checked every config.
using ShippedData = GameTest;

TEST_F(ShippedData, LoadsAndMakesEveryTemplateAndScreen) {
    for (const std::string& path : host.assets.Paths()) {
        if (path.ends_with(".json")) DataFiles::Json(path);
        if (path.ends_with(".xml")) DataFiles::Xml(path);
    }

    ASSERT_FALSE(Template::All().empty());
    for (const Template* each : Template::All()) {
        if (each->IsAbstract()) continue;
        EXPECT_NO_THROW(each->Instantiate()) << each->Name();
        // The hero and some screens are singletons, of which the running game already has one.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("Multiple instances of singleton")))
            << each->Name();
    }
}

TEST_F(ShippedData, LeavesTheTestHarnessOff) {
    const DebugConfig& config = DebugConfig::Get();
    EXPECT_FALSE(config.gameTest.active || config.progressTest.active || config.storyTest.active ||
                 config.weaponTest.active);
}

// A player who comes once a day, a little earlier than the day before, still finds each of the shop's daily gifts.
TEST_F(ShippedData, BringsTheShopsDailyGiftsBackWithinTwentyHours) {
    constexpr int TWENTY_HOURS = 20 * 60 * 60;
    const ShopConfig& shop = ShopConfig::Get();
    EXPECT_LE(shop.coinFreeRefillTime, TWENTY_HOURS);
    for (const ShopConfig::Crate& crate : shop.crates) EXPECT_LE(crate.adRefillTime, TWENTY_HOURS) << crate.name;
}

// The weapons' own rules rely on these.
TEST_F(ShippedData, KeepsTheSkillTablesInBounds) {
    using enum WeaponType;
    using enum WeaponParameter;
    const SkillConfig& config = SkillConfig::Get();
    EXPECT_EQ(config.skillCount, 6);
    EXPECT_EQ(config.upgradeCount, 3);
    std::vector<int> chestSizes;
    for (const SkillConfig::Chest& chest : config.chests) chestSizes.push_back(chest.count);
    EXPECT_THAT(chestSizes, testing::ElementsAre(1, 3, 5));
    for (const CountValue& ratio : config.weaponRatios)
        EXPECT_THAT(ratio.value, testing::AllOf(testing::Ge(1), testing::Le(99)));

    for (const SkillConfig::Booster& booster : config.boosters) {
        const bool isFiller = booster.boosterType == BoosterType::HEALTH || booster.boosterType == BoosterType::COIN;
        EXPECT_EQ(booster.levels.size(), isFiller ? 1U : 5U) << EnumName(booster.boosterType);
    }

    // Each level's values, which a row sets and later rows keep.
    std::map<WeaponType, std::vector<std::map<WeaponParameter, float>>> byLevel;
    for (const SkillConfig::Weapon& weapon : config.weapons) {
        SCOPED_TRACE(EnumName(weapon.weaponType));
        const bool isEvo = config.IsEvo(weapon.weaponType);
        EXPECT_EQ(weapon.levels.size(), isEvo ? 1U : 5U);
        EXPECT_FALSE(isEvo && weapon.isMainWeapon);
        std::map<WeaponParameter, float> values;
        for (const auto& level : weapon.levels) {
            for (const auto& item : level.items) {
                if (item.type == ParameterType::BASE) values[item.parameter] = item.value;
            }
            // A pierce budget of 0 would end every shot at its first hit.
            EXPECT_GT(values[HEALTH], 0);
            byLevel[weapon.weaponType].push_back(values);
        }
    }
    // A fan's width is in degrees.
    for (const WeaponType fan : {SHOTGUN, LIGHT_SWORD, EVO_LIGHT_SWORD}) {
        for (const auto& values : byLevel[fan])
            EXPECT_THAT(values.at(RANGE), testing::AllOf(testing::Gt(0), testing::Le(360)));
    }
    EXPECT_GE(byLevel[EVO_DRONE][0][DURATION], 4) << "time for its four pairs of lasers";
    EXPECT_LE(byLevel[EVO_ROCKET][0][HEALTH], 100) << "one blast a warhead";
    EXPECT_EQ(byLevel[EVO_BOOMERANG][0][NUMBER], 2) << "one loop ahead, one behind";
}

} // namespace
