/*
 * Checks configuration data rather than play: each planet belongs to exactly one chapter, and a
 * new player's start provides what the opening needs.
 */
#include "game/data/equipment/equipment_config.h"
#include "game/data/progression/chapter_config.h"
#include "game/data/progression/evolve_config.h"
#include "game/data/progression/user_config.h"
#include "tests/support/game_test.h"

#include <set>

namespace {

using ShippedEconomy = GameTest;

TEST_F(ShippedEconomy, EveryPlanetIsOneChapterOnItsOwnArena) {
    std::set<Planet> planets;
    for (const ChapterConfig::Chapter& chapter : ChapterConfig::Get().chapters) {
        // insert reports false for a planet already seen. The loop below finds missing ones, so
        // together they require each planet exactly once.
        EXPECT_TRUE(planets.insert(chapter.planet).second) << chapter.name;
        EXPECT_THAT(EnumName(chapter.environmentType), testing::EndsWith("_" + EnumName(chapter.planet)));
    }
    for (const Planet planet : EnumValues<Planet>()) EXPECT_TRUE(planets.contains(planet)) << EnumName(planet);
}

TEST_F(ShippedEconomy, TheOpeningCanBePlayedAsIntended) {
    EXPECT_TRUE(EquipmentConfig::Get().startEquipments.empty());
    EXPECT_GT(UserConfig::Get().startCommonKey, 0);

    const auto coins = std::ranges::find(ChapterConfig::Get().rewards, ItemType::COIN, &ChapterConfig::Reward::type);
    // Stops the test before the iterator is dereferenced if there is no coin reward.
    ASSERT_NE(coins, ChapterConfig::Get().rewards.end());
    // Integer division: half of chapter 1's coins, rounded down, must cover the price.
    EXPECT_GE(coins->GetCount(1) / 2, CountValueStatic::GetArrayValue(EvolveConfig::Get().prices, 1))
        << "the evolve tutorial buys a node with the pay of the first defeat";
}

} // namespace
