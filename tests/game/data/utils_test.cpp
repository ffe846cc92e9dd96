/*
 * Checks the shared helpers for texts, rewards, positions on a circle, random draws, turns and
 * delayed calls. The text helpers are called without an engine, while the other tests boot one
 * through the fixture. Those on turns and waits set the time scale to 0 and compare what still
 * runs in a pause.
 */
#include "engine/app/time.h"
#include "engine/tweens/tween.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "game/data/utils/game_utils.h"
#include "game/data/utils/skippable_realtime_wait.h"
#include "game/data/utils/v_game.h"
#include "tests/support/framework_test.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

struct Utilities : FrameworkTest {
    Utilities() { Boot(); }
};

TEST(Texts, AbbreviatesFromTenOfAUnitAndCutsTheDecimal) {
    // A unit is used from ten of it on, so 9'999 keeps its digits and 1'000'500 stays in K.
    // Decimals are cut, not rounded: 12'399 gives 12.3K. The double nearest to the last number is
    // 10^18, which reads 1000q.
    const std::tuple<int64_t, const char*, const char*> cases[] = {
        {9'999, "9999", "9999"},
        {10'000, "10K", "10K"},
        {12'399, "12.3K", "12K"},
        {-12'345, "-12.3K", "-12K"},
        {1'000'500, "1000K", "1000K"},
        {10'000'000, "10M", "10M"},
        {999'999'999'999'999'999, "1000q", "1000q"},
    };
    for (const auto& [number, withDecimal, without] : cases) {
        EXPECT_EQ(GameUtils::Abbr(number, true), withDecimal);
        EXPECT_EQ(GameUtils::Abbr(number, false), without);
    }
}

TEST(Texts, WritesTimesAndNames) {
    // From a day up, parts that are zero are left out and a space trails. Below a day two units
    // are written, and the minutes stay even at 0.
    const std::pair<int, const char*> spans[] = {
        {93'780, "1d 2h 3m "}, {172'800, "2d "}, {7'500, "2h 5m"}, {303, "5m 3s"}, {7, "0m 7s"}};
    for (const auto& [seconds, text] : spans)
        EXPECT_EQ(GameUtils::TimespanToString(TimeSpan::FromSeconds(seconds)), text);
    EXPECT_EQ(GameUtils::GetTimeString(59), "00:59");
    // Minutes run on past 59, as there is no hour part.
    EXPECT_EQ(GameUtils::GetTimeString(6000), "100:00");
    EXPECT_EQ(GameUtils::NameToLocalizationKey("FIRE_ROCK boss"), "fire-rock-boss");
    EXPECT_EQ(VGame::ToTitleCase("FIRE__ROCK_1"), "Fire_Rock_1");
}

TEST_F(Utilities, RewardsCountCoinsInHoursAndKeepTheirQuality) {
    // Stands in for the game's answer of 20 coins an hour: 3 hours become 60 coins and are no
    // longer marked as hours. Uncalculated, the 3 and the mark both stay.
    MessageManager::Listen(GameUtils::COINS_PER_HOUR_QUERY, [] { return 20; });
    const auto coins = [](bool inHours, bool calculate) {
        const ItemPtr item = GameUtils::GetReward({ItemType::COIN, 3}, inHours, calculate, EquipmentQuality::NORMAL);
        return std::pair(item->count, item->As<CoinItem>().hours);
    };
    EXPECT_EQ(coins(true, true), std::pair(60, false));
    EXPECT_EQ(coins(true, false), std::pair(3, true));
    EXPECT_EQ(coins(false, true), std::pair(3, false));

    const ItemPtr piece = GameUtils::GetReward(ItemType::EQUIPMENT, 2, true, true, EquipmentQuality::EPIC);
    EXPECT_EQ(piece->As<EquipmentItem>().equipmentQuality, EquipmentQuality::EPIC);
    EXPECT_THROW(piece->As<CoinItem>(), std::logic_error);
    EXPECT_EQ(MakeItem(ItemType::EQUIPMENT, 2)->As<EquipmentItem>().equipmentQuality, EquipmentQuality::NORMAL);
    const EquipmentItem knife(EquipmentQuality::GOOD, EquipmentType::KNIFE);
    EXPECT_EQ(std::pair(knife.count, knife.equipmentCategory), std::pair(1, EquipmentCategory::WEAPON));
    // Goes through the whole enum, so a kind that MakeItem does not cover shows up here.
    for (const ItemType type : EnumValues<ItemType>()) EXPECT_EQ(MakeItem(type, 1)->type, type);
}

TEST_F(Utilities, CirclesStartAtTheTopAndStayOnTheGround) {
    const std::vector<Vec3> points = VGame::GetPositionsOnCircle(4, 10, 0, 0, 0);
    EXPECT_LT(glm::distance(points.at(0), Vec3(0, 0, 10)), 1e-4f);
    EXPECT_LT(glm::distance(points.at(1), Vec3(-10, 0, 0)), 1e-4f);
    // Radii may stray by up to 2 from 10; the extra 0.001 is for float rounding.
    for (const Vec3& point : VGame::GetPositionsOnCircle(50, 10, 30, 2, 0)) EXPECT_NEAR(glm::length(point), 10, 2.001f);
    // The centre's height of 5 is dropped, and the radius of 2 is added to its z of 1.
    EXPECT_LT(glm::distance(GameUtils::GetPositionOnCircle({1, 5, 1}, 1, 4, 2, 0), Vec3(1, 0, 3)), 1e-4f);
}

TEST_F(Utilities, DrawsWithoutRepeatsOrGivesAShortListBack) {
    const std::vector list{1, 2, 3, 4};
    EXPECT_THAT(VGame::GetNonRepetitiveRandom(list, 4, 200), UnorderedElementsAre(1, 2, 3, 4));
    // Five cannot be drawn from four, so the list comes back in its own order with an error.
    EXPECT_EQ(VGame::GetNonRepetitiveRandom(list, 5, 200), list);
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid input"));
}

TEST_F(Utilities, ANewTurnReplacesTheLastButNotInAPause) {
    SceneObject& turret = SceneObject::Create("Turret");
    Tween turn;
    VGame::LookAtYAxis(turn, turret, {-1, 0, 0}, 2);
    // Takes over from the two-second turn, which would not be done when the test looks. The
    // target's height of 9 does not tilt the turret.
    VGame::LookAtYAxis(turn, turret, {1, 9, 0}, 0.2f);
    Time::SetScale(0);
    // Asked for at scale 0 and ignored; otherwise the turret would end up facing backwards.
    VGame::LookAtYAxis(turn, turret, {0, 0, -1}, 0.2f);
    Time::SetScale(1);
    RunFor(1);
    EXPECT_LT(glm::distance(turret.Forward(), Math::RIGHT), 1e-3f);
}

TEST_F(Utilities, OnlyRealTimeWaitsEndInAPause) {
    Time::SetScale(0);
    std::vector<std::string> calls;
    GameUtils::Invoke([&] { calls.push_back("game"); }, 0.2f, false);
    GameUtils::Invoke([&] { calls.push_back("real"); }, 0.2f, true);

    bool skip = true;
    SkippableRealtimeWait wait(1, [&] { return skip; });
    // The condition already holds, so the routine ends as it starts.
    EXPECT_FALSE(ResourceManager::Instance().StartRoutine(wait.Run()).IsRunning());
    skip = false;
    const RoutineHandle waiting = ResourceManager::Instance().StartRoutine(wait.Run());
    // 0.9 s fall short of the one-second wait, and the 0.2 s after them pass it, though game time
    // stands still.
    RunFor(0.9);
    EXPECT_TRUE(waiting.IsRunning());
    RunFor(0.2);
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_THAT(calls, ElementsAre("real"));
}

} // namespace
