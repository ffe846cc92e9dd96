/*
 * Checks that the game's configuration classes turn JSON into the right values and refuse bad data
 * with a useful message. Most tests follow one pattern: a small valid JSON is read and its derived
 * values are compared, then the same JSON is broken in one place at a time. Each row of such a
 * list gives the text to replace, its replacement, the line of the JSON where the error must be
 * reported and a part of the message. Adding or removing a line break in a JSON text therefore
 * shifts the expected line numbers. Some tests also use the game's own loaded configurations, so
 * they depend on that data too.
 */
#include "tests/game/data/config_test.h"
#include "engine/assets/data_node.h"
#include "engine/core/strings.h"
#include "game/data/enemies/difficulty_config.h"
#include "game/data/enemies/enemy_config.h"
#include "game/data/equipment/equipment_config.h"
#include "game/data/liveops/daily_reward_config.h"
#include "game/data/liveops/mission_config.h"
#include "game/data/liveops/patrol_config.h"
#include "game/data/progression/chapter_config.h"
#include "game/data/progression/evolve_config.h"
#include "game/data/progression/user_config.h"
#include "game/data/run/camera_config.h"
#include "game/data/run/environment_config.h"
#include "game/data/run/story_config.h"
#include "game/data/run/xp_config.h"
#include "game/data/skills/skill_config.h"

#include <cmath>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Adds nothing to ConfigTest; it gives the tests below their common suite name.
class Configs : public ConfigTest {};

// A table is a list of count and value pairs, with levels counted from 1. Past the end the last
// value goes on: the sum at level 7 is 3 * 10 + 4 * 20 = 110. Level 0 gives 0 for both the value
// and the sum.
TEST(LevelTables, RepeatTheirLastValue) {
    using namespace CountValueStatic;
    // The pair with count 0 takes up no level, so its 99 must not appear anywhere.
    const CountValues table{{3, 10}, {0, 99}, {2, 20}};
    EXPECT_THAT(GetArray(table), ElementsAre(10, 10, 10, 20, 20));
    const std::array<int, 3> cases[] = {{0, 0, 0}, {3, 10, 30}, {4, 20, 50}, {5, 20, 70}, {7, 20, 110}};
    for (const auto [level, value, sum] : cases) {
        EXPECT_EQ(GetArrayValue(table, level), value) << level;
        EXPECT_EQ(GetArraySum(table, level), sum) << level;
    }
    // Running totals follow the same rule: At(3) is 2 * 100 + 150 = 350, and At(5) adds the last
    // 150 twice more for 650.
    const CumulativeTable amounts({{2, 100}, {1, 150}});
    EXPECT_THAT((std::array{amounts.At(1), amounts.At(3), amounts.At(5)}), ElementsAre(100, 350, 650));
}

TEST_F(Configs, Story) {
    constexpr std::string_view JSON = R"({"test": {
        "rewardMinutes": [1, 2], "timeZooms": {"1:00": "FAR_1", "120": "FAR_2"}, "defaults": "radius 40 every 2",
        "waves": [
            "0:05-0:15 ENEMY_SLIME_1 2x5 every 3 spread 7 jitter 1.5 angle -90 xp NONE warn",
            "3:00 BOSS_SHOOTER_PLANT_1",
            "1:05-1:13 MINI_BOSS_SLIME"
        ],
        "variations": {"big": {"ENEMY_SLIME_1": "MINI_BOSS_SLIME"}}
    }})";
    // The story is held by value because the configuration it comes from is a temporary that is
    // gone after this statement.
    const StoryConfig::Story story = Read<StoryConfig>(JSON).GetStory(0);
    // The times become a start of 5 and a length of 10 seconds. The wave's own "every 3" beats the
    // default of 2, while the radius of 40 comes from the defaults.
    EXPECT_THAT(story.waves[0],
                testing::FieldsAre(5, 10, 3, EnemyType::ENEMY_SLIME_1, 2, 5, 40, 7, 1.5f, -90, true, XpStrategy::NONE));
    // Spawns fall at 0, 3, 6 and 9 seconds into the wave, so 4 times 2 * 5 enemies make 40.
    EXPECT_EQ(story.waves[0].GetTotalCount(), 40);
    EXPECT_LT(story.waves[1].radius, 40) << "a boss ignores the defaults";
    // This wave names no interval and takes the default of 2, so its 8 seconds give the 4 at the
    // end of the label.
    EXPECT_EQ(story.waves[2].GetLabel(), "* 01:05_01:13 MiniSlime 4");
    // The boss at 3:00 sets the total, although it is not the last wave in the list.
    EXPECT_EQ(story.GetTotalTime(), 180);
    // Variation 0 is the plain story and is there without being written in the JSON; the first one
    // listed, "big", gets index 1.
    EXPECT_EQ(story.waves[0].GetEnemyType(story.variations.at(0)), EnemyType::ENEMY_SLIME_1);
    EXPECT_EQ(story.waves[0].GetEnemyType(story.variations.at(1)), EnemyType::MINI_BOSS_SLIME);
    // A zoom starts just after its time: second 60 still has the neutral 1, second 61 has the
    // first zoom, and the last zoom holds to the end. Times may be written as "1:00" or as plain
    // seconds.
    EXPECT_EQ(story.GetZoom(60), 1);
    EXPECT_EQ(story.GetZoom(61), CameraConfig::Get().GetZoomCoefficient(CameraZoom::FAR_1));
    EXPECT_EQ(story.GetZoom(500), CameraConfig::Get().GetZoomCoefficient(CameraZoom::FAR_2));

    // Some rows break a link between entries rather than the syntax. Without its boss the story is
    // refused as a whole, at the line that opens the wave list; a variation may not turn an enemy
    // into another boss; and a zoom at 50 would come after the one at 60.
    ExpectReported<StoryConfig>(JSON, {
                                          {"0:15", "0:75", 4, "\"0:75\" is not a time"},
                                          {"0:15", "0:04", 4, "ends before it starts"},
                                          {"2x5", "2x", 4, "not a count"},
                                          {"every 3", "every 0", 4, "must be positive"},
                                          {"warn", "wran", 4, "no wave option \"wran\""},
                                          {"warn", "radius", 4, "expected a number"},
                                          {"1:13 MINI_BOSS_SLIME", "1:13 SLIMY", 6, "SLIMY"},
                                          {"3:00 BOSS_SHOOTER_PLANT_1", "3:00 ENEMY_SLIME_1", 3, "without a boss"},
                                          {": \"MINI_BOSS_SLIME\"", ": \"BOSS_SHOOTER_PLANT_1\"", 8, "another boss"},
                                          {"\"120\"", "\"50\"", 2, "must rise"},
                                          {"rewardMinutes", "rewardMinute", 2, "rewardMinute"},
                                      });
}

TEST_F(Configs, Enemies) {
    constexpr std::string_view JSON = R"({"enemyAttackInterval": 1, "poisonAttack": 1, "enemies": {
        "ENEMY_BAT_1": {"health": 7, "moveTowardPlayer": false, "xpStrategy": "COMMON"},
        "MINI_BOSS_BAT": {"like": "ENEMY_BAT_1", "speed": 9},
        "BOSS_QUEEN_1": {"xpStrategy": "NONE"}
    }})";
    const auto config = Read<EnemyConfig>(JSON);
    const EnemyConfig::Enemy& miniBoss = *config.GetEnemy(EnemyType::MINI_BOSS_BAT);
    // "like" copies the other enemy, here its health of 7, and the entry's own fields then
    // override it. The mini boss flag goes with the enemy's own type, not with the one copied.
    EXPECT_TRUE(miniBoss.health == 7 && miniBoss.speed == 9 && miniBoss.isMiniBoss && !miniBoss.isBoss);
    // The JSON never gives this field. It is set for the mini boss, although neither the bat it
    // copies nor the boss has it.
    EXPECT_TRUE(miniBoss.stayInScene);
    EXPECT_FALSE(config.GetEnemy(EnemyType::ENEMY_BAT_1)->stayInScene);
    EXPECT_FALSE(config.GetEnemy(EnemyType::BOSS_QUEEN_1)->stayInScene);
    // Asking for an enemy that is not configured returns null and also leaves an error, which is
    // collected below.
    EXPECT_EQ(config.GetEnemy(EnemyType::ENEMY_BAT_2), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Enemy config not found for ENEMY_BAT_2"));

    // BOSS_QUEEN_1 does exist, but a line further down: "like" can only name an enemy already
    // read. Removing the strategy leaves UNKNOWN, which has no drop table, and renaming the boss
    // makes ENEMY_BAT_1 appear twice.
    ExpectReported<EnemyConfig>(
        JSON, {
                  {"\"like\": \"ENEMY_BAT_1\"", "\"like\": \"BOSS_QUEEN_1\"", 3, "no enemy BOSS_QUEEN_1"},
                  {"\"xpStrategy\": \"NONE\"", "", 4, "no drop table UNKNOWN"},
                  {"BOSS_QUEEN_1", "ENEMY_BAT_1", 4, "ENEMY_BAT_1"},
              });
}

TEST_F(Configs, Arenas) {
    constexpr std::string_view JSON =
        R"({"VERTICAL_ICE": {"areaType": "VERTICAL", "width": 10, "tileSize": 4, "mainTileMaterial": "ice"}})";
    const Environment arena = Read<EnvironmentConfig>(JSON).GetEnvironment(EnvironmentType::VERTICAL_ICE);
    // A vertical arena has no height in the JSON and gets an infinite one. The same data marked as
    // rectangular is refused, because there the height must be given.
    EXPECT_EQ(Vec2(arena.width, arena.height), Vec2(10, INFINITY));
    EXPECT_EQ(arena.cameraMovementRange, Vec2(10, INFINITY));
    EXPECT_EQ(arena.outsideTileOffset, Vec2(-8, 0));

    ExpectReported<EnvironmentConfig>(
        JSON, {{"\"ice\"", "\"rice\"", 1, "no floor \"rice\""}, {"\"VERTICAL\"", "\"RECTANGULAR\"", 1, "height"}});
}

TEST_F(Configs, Experience) {
    constexpr std::string_view JSON = R"({"xpTypeDatas": {"SMALL": {"value": 1}, "GREEN": {"value": 5}},
        "xpStrategyDatas": {"COMMON": {"SMALL": 3, "GREEN": 1}},
        "xpUpgradesIncrease": [50, [2, 30]]})";
    const auto config = Read<XpConfig>(JSON);
    // The mean value of a drop is weighted: (3 * 1 + 1 * 5) / 4 = 2.
    EXPECT_EQ(config.GetXpStrategyData(XpStrategy::COMMON)->mean, 2);
    // The list holds increases and the array their running totals: 50, then 30 twice, gives 50, 80
    // and 110. A bare number stands for one level.
    EXPECT_THAT(config.XpUpgradesArray(), ElementsAre(50, 80, 110));

    // The second row leaves a single gem of weight 0, so the weights add up to nothing and no mean
    // could be formed. The third leaves the list of levels empty.
    ExpectReported<XpConfig>(JSON, {
                                       {"\"SMALL\": 3", "\"GOLD\": 3", 2, "no gem GOLD"},
                                       {"3, \"GREEN\": 1", "0", 2, "positive weight"},
                                       {"50, [2, 30]", "", 3, "at least one level"},
                                       {"[2, 30]", "-1", 3, "positive amount"},
                                   });
}

TEST_F(Configs, AccountLevels) {
    constexpr std::string_view JSON = R"({"maxEnergy": 30, "energyRefillTime": 600, "levelUpgradesIncrease": [100, 10],
        "rewards": {"COIN": [[4, 300], 500], "ENERGY": [0, 5]}})";
    // The increases are summed and the last one repeats: 100 + 10 + 10 = 120.
    EXPECT_EQ(Read<UserConfig>(JSON).GetLevelUpgrade(3), 120);

    // Energy may give 0 at a level, as the valid JSON does, but the same list under GEM is
    // refused. The amounts that repeat at the end are checked too, both for rewards and for level
    // increases.
    ExpectReported<UserConfig>(JSON, {
                                         {"\"ENERGY\"", "\"BLUEPRINT\"", 2, "cannot give equipment or blueprints"},
                                         {"\"ENERGY\"", "\"EQUIPMENT\"", 2, "cannot give equipment or blueprints"},
                                         {"[[4, 300], 500]", "[[4, 300], 0]", 2, "positive amount"},
                                         {"\"ENERGY\"", "\"GEM\"", 2, "positive amount"},
                                         {"[100, 10]", "[100, -10]", 1, "positive amount"},
                                     });
}

TEST_F(Configs, Skills) {
    // The "$" is a shorthand for the fields every skill needs. It ends in "levels":, so the array
    // after each "$" is the list of levels.
    const std::string json = Strings::Replace(R"({"skillCount": 6, "upgradeCount": 2, "weaponRatios": [[5, 60], 40],
        "chests": [{"count": 1, "probability": 1, "coinRange": [10, 20]}],
        "boosters": {"HEALTH": {$ [{"PARAM_1": 1}]}, "COIN": {$ [{"PARAM_1": 1}]}, "GAME_XP": {$ [{}]}},
        "weapons": {
            "REVOLVER": {"isMainWeapon": true, "evo": {"into": "EVO_REVOLVER", "with": "GAME_XP"}, $ [{}]},
            "ROCKET": {"evo": {"into": "EVO_ROCKET", "with": "GAME_XP"}, $ [{"SIZE": 2, "DAMAGE.FACTOR": 50}]},
            "EVO_REVOLVER": {$ [{}]}, "EVO_ROCKET": {$ [{}]}},
        "tutorialUpgrades": [["ROCKET", "GAME_XP"]]})",
                                              "$", R"("name": "Probe", "icons": "coin", "levels":)");
    const auto config = Read<SkillConfig>(json);
    // A plain parameter name is a BASE value; a suffix after the dot, as in DAMAGE.FACTOR, picks
    // another type.
    EXPECT_THAT(config.GetWeapon(WeaponType::ROCKET)->levels.at(0).items,
                ElementsAre(testing::FieldsAre(WeaponParameter::SIZE, ParameterType::BASE, 2),
                            testing::FieldsAre(WeaponParameter::DAMAGE, ParameterType::FACTOR, 50)));
    EXPECT_EQ(config.GetMainWeapon(EquipmentType::REVOLVER), WeaponType::REVOLVER);
    // Evolutions can be looked up backwards, from the result to the weapon it came from. With a
    // booster the answer is a list, since both weapons evolve with GAME_XP.
    EXPECT_EQ(config.GetWeaponByEvo(WeaponType::EVO_ROCKET), WeaponType::ROCKET);
    EXPECT_THAT(config.GetWeaponCanEvo(BoosterType::GAME_XP), ElementsAre(WeaponType::REVOLVER, WeaponType::ROCKET));
    // The tutorial list gives bare names, and the kind of skill is worked out from the name:
    // GAME_XP is a booster.
    EXPECT_EQ(config.tutorialUpgrades.at(0).items.at(1).skillType, SkillType::BOOSTER);
    EXPECT_THAT((std::array{config.GetWeaponRatio(3), config.GetWeaponRatio(6), config.GetWeaponRatio(50)}),
                ElementsAre(60, 40, 40));

    // A second rocket level needs its own text, whose key is built from the name in lower case and
    // the level number. An evolution must lead to a weapon in this JSON, and no two weapons may
    // share one. The last row leaves one tutorial skill where upgradeCount asks for 2.
    ExpectReported<SkillConfig>(
        json, {
                  {"\"coin\"", "\"coim\"", 3, "no icon \"coim\""},
                  {"50}]", "50}, {}]", 6, "no text \"Skills/weapons.probe.l2\""},
                  {".FACTOR", ".TIMES", 6, "TIMES"},
                  {"\"into\": \"EVO_ROCKET\"", "\"into\": \"EVO_DRONE\"", 6, "no weapon EVO_DRONE"},
                  {"\"into\": \"EVO_ROCKET\"", "\"into\": \"EVO_REVOLVER\"", 6, "Multiple evos with same weapon type"},
                  {"\"ROCKET\": {", "\"ROCKET\": {\"isMainWeapon\": true, ", 6, "not equal for main weapon: ROCKET"},
                  {"\"COIN\"", "\"GAME_COIN\"", 3, "default booster COIN"},
                  {"[\"ROCKET\", ", "[", 8, "TutorialUpgrade count is not equal to UpgradeCount."},
              });
}

TEST_F(Configs, Equipment) {
    // Here the "$" ends in "category":, so the word after it is the category of that piece. In
    // upgradeValues a category may name another one instead of giving numbers; all of them use
    // those of SUIT.
    const std::string json = Strings::Replace(R"({"sets": [
        {"name": "Probes", "type": "COMBAT", "equipments": {"COMBAT_SUIT": {$ "SUIT"}, "COMBAT_SHOES": {$ "SHOES"}}},
        {"name": "Probes", "type": "SPECIAL", "special": true, "equipments": {"COSMIC_SUIT": {$ "SUIT"}}}],
        "specialStartCoefficient": 1.5, "upgradeCoins": [[4, 100], [5, 200]], "upgradeBlueprints": [1],
        "qualityOrder": "NORMAL GOOD BETTER EXCELLENT EPIC LEGEND", "categoryOrder": "WEAPON HELMET GLOVES SUIT GADGET SHOES",
        "categoryDatas": {"WEAPON": "gem", "HELMET": "gem", "GLOVES": "gem", "SUIT": "gem", "GADGET": "gem", "SHOES": "gem"},
        "mergeRules": {"NORMAL": [{"count": 2}], "GOOD": [{"count": 2}], "BETTER": [{"count": 2}], "LEGEND": [{"count": 0}],
            "EXCELLENT": [{"count": 2}], "EPIC": [{"count": 2}, {"count": 2, "grade": 1}, {"count": 0}]},
        "upgradeValues": {"HELMET": "SUIT", "GLOVES": "SUIT", "WEAPON": "SUIT", "GADGET": "SUIT", "SHOES": "SUIT",
            "SUIT": {"NORMAL": [[100, 15, 5]], "GOOD": [[1, 1, 1]], "BETTER": [[1, 1, 1]], "EXCELLENT": [[1, 1, 1]],
                "EPIC": [[1, 1, 1], [1, 1, 7], [1, 1, 9]], "LEGEND": [[1, 1, 1]]}}})",
                                              "$", R"("name": "Probe", "icon": "gem", "category":)");
    const auto config = Read<EquipmentConfig>(json);
    // The three numbers are start, step and highest level: level 5 gives 100 + 4 * 15 = 160.
    EXPECT_EQ(config.GetFunctionValue(5, EquipmentCategory::SUIT, EquipmentQuality::NORMAL, 0, false), 160);
    // The coefficient of a special piece scales the start alone: 1.5 * 100 + 60 = 210, where
    // scaling the whole would give 240.
    EXPECT_EQ(config.GetFunctionValue(5, EquipmentCategory::SHOES, EquipmentQuality::NORMAL, 0, true), 210);
    EXPECT_EQ(config.GetFunctionMaxLevel(EquipmentCategory::SUIT, EquipmentQuality::EPIC, 1), 7);
    // Six upgrades cost 4 * 100 + 2 * 200 = 800.
    EXPECT_EQ(config.GetAggregatedUpgradeCoin(6), 800);
    const EquipmentConfig::MergeRule& epic = *config.GetMergeRule(EquipmentQuality::EPIC);
    // A grade is worth all the pieces merged into it, counted in pieces of grade 0. Grade 1 takes
    // one piece and 2 more, so 3; grade 2 takes a grade 1 piece and 2 more of grade 1, so 3 + 2 *
    // 3 = 9.
    EXPECT_THAT(epic.gradeValues, ElementsAre(1, 3, 9));
    // The JSON counts the extra pieces, while the merge count includes the piece being raised: 2 +
    // 1 = 3.
    EXPECT_EQ(epic.grades.at(0).GetMergeCount(), 3);
    EXPECT_EQ(epic.GetGradeValue(3), 0);
    // UNKNOWN works as "no filter" for the set and the category, and the first argument chooses
    // between ordinary and special pieces.
    EXPECT_EQ(config.GetEquipments(false, EquipmentSet::UNKNOWN, EquipmentCategory::UNKNOWN).size(), 2u);
    EXPECT_THAT(config.GetEquipments(true, EquipmentSet::UNKNOWN, EquipmentCategory::SUIT),
                ElementsAre(config.GetEquipment(EquipmentType::COSMIC_SUIT)));
    // An unknown piece quietly has no set. The lookups of a missing grade and a missing upgrade
    // value do leave errors, so two are expected below.
    EXPECT_EQ(config.GetSet(EquipmentType::UNKNOWN), nullptr);
    EXPECT_EQ(config.GetUpgradeValue(EquipmentCategory::SUIT, EquipmentQuality::GOOD, 1), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("This Equipment quality doesn't have grade 3.",
                                          "Equipment upgrade config not found for (SUIT, GOOD, 1)"));

    // The same piece may not appear in two sets, a piece in the WEAPON category needs a main
    // weapon of the same name, and a merge may not ask for a higher grade than the one it raises.
    // EPIC has three merge grades, so it needs three sets of upgrade values.
    ExpectReported<EquipmentConfig>(
        json, {
                  {"COSMIC_SUIT", "COMBAT_SUIT", 3, "Multiple equipment configs found for COMBAT_SUIT"},
                  {"\"category\": \"SHOES\"", "\"category\": \"WEAPON\"", 2, "no main weapon COMBAT_SHOES"},
                  {"\"grade\": 1", "\"grade\": 2", 8, "higher grade"},
                  {", [1, 1, 9]", "", 10, "EPIC needs values for 3"},
                  {"EPIC LEGEND", "EPIC", 5, "LEGEND must be listed once"},
              });
}

TEST_F(Configs, Chapters) {
    // The story name is taken from the loaded configuration, so the reference resolves whatever
    // the game's stories are called.
    const std::string json =
        Strings::Replace(R"({"requiredEnergy": 5, "chapterChestOffset": 1, "chapterChests": [{}],
        "rewards": {"COIN": {"start": 100, "step": 12.5}}, "chapters": [
        {"name": "Verdara", "planet": "ICE", "arena": "INFINITE_MARS", "story": "$"}]})",
                         "$", StoryConfig::Get().GetStory(ChapterConfig::Get().GetChapter(1).storyIndex).name);
    const auto config = Read<ChapterConfig>(json);
    // 100 + 12.5 is 112.5, and the count comes out as the whole number 112.
    EXPECT_EQ(config.rewards.at(0).GetCount(2), 112);
    // With a single chapter, number 2 is out of range: the existing chapter is returned and an
    // error is left.
    EXPECT_EQ(config.GetChapter(2).name, "Verdara");
    EXPECT_THAT(TakeErrors(), ElementsAre("Level Number is not valid: 2"));

    ExpectReported<ChapterConfig>(json,
                                  {
                                      {"Verdara", "Lost", 3, "no text \"Levels/lost.title\""},
                                      {"\"story\": \"", "\"story\": \"lost-", 3, "no story \"lost-"},
                                      {"\"story\"", "\"variation\": \"lost\", \"story\"", 3, "no variation \"lost\""},
                                  });
}

// Both lists are written as count and value pairs: 3 prices match the 2 health values plus 1 armor
// value, and a fourth price breaks the match. The order of the kinds follows the JSON.
TEST_F(Configs, EvolvePricesCoverEveryNode) {
    constexpr std::string_view JSON = R"({"regularCountInEachLevel": 1, "prices": [[3, 10]], "regulars": {
        "HEALTH": {"activeIcon": "gem", "values": [[2, 5]]}, "ARMOR": {"activeIcon": "gem", "values": [1]}}})";
    EXPECT_THAT(Read<EvolveConfig>(JSON).regularOrder,
                ElementsAre(EvolveRegularType::HEALTH, EvolveRegularType::ARMOR));
    ExpectReported<EvolveConfig>(JSON, {{"[3, 10]", "[4, 10]", 1, "Prices and Values length must be the same."}});
}

TEST_F(Configs, Difficulty) {
    const int chapters = ChapterConfig::Get().GetChapterCount();
    // Every pair in the middle is (3, 4) and the two ends differ, so each result shows which entry
    // was used. Chapter 1 uses the first pair; a number below the range also gets the first, one
    // above it gets the last, and both leave an error.
    ProgressDifficulty progress{.enemyAttack = std::vector(chapters + 2, Vec2(3, 4))};
    progress.enemyAttack.front() = {1, 2};
    progress.enemyAttack.back() = {5, 6};
    EXPECT_EQ(progress.GetEnemyAttackEnd(1), 2);
    EXPECT_EQ(progress.GetEnemyAttackStart(0), 1);
    EXPECT_EQ(progress.GetEnemyAttackEnd(chapters + 1), 6);
    // Just the attack list was filled, so the check complains about the empty health list.
    progress.Check();
    // The lower limit is inclusive: 0.25 passes and 0.24 is reported.
    for (const float factor : {0.24f, 0.25f, 2.0f}) GlobalDifficulty{true, factor}.Check();
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid chapter number: 0", HasSubstr("Invalid chapter number"),
                                          HasSubstr("Enemy Health Count: 0"), "Abnormal global difficulty: 0.24"));

    EXPECT_THAT([] { Read<DifficultyConfig>(R"({"global": {}, "progress": {}})"); },
                ThrowsMessage<DataError>(HasSubstr("a pair for each")));
}

TEST_F(Configs, IdleEarningsPriceBothRatesOnTheScreen) {
    constexpr std::string_view JSON = R"({"maxHours": 12, "claimMinutes": 10, "deviceNotificationHours": 12,
        "quickEarningHours": 2, "quickEarningAdMax": 3, "quickEarningAdRefillHours": 8, "quickEarningEnergyMax": 2,
        "quickEarningEnergyRefillHours": 12, "quickEarningEnergyRequired": 10, "rewards": [
            {"type": "COIN", "start": 100, "step": 20, "maxHours": 8},
            {"type": "XP", "start": 5, "maxHours": 4},
            {"type": "XP", "start": 6, "maxHours": 4}]})";
    const PatrolConfig config = Read<PatrolConfig>(JSON);
    const PatrolConfig::Reward& coins = *config.GetReward(ItemType::COIN);
    // Level 3 adds two steps, 100 + 2 * 20 = 140, and the 50 percent bonus makes 210. Spread over
    // the reward's own 8 hours, not the 12 of the whole configuration, that is 26.25 an hour.
    EXPECT_EQ(coins.GetMaxValue(3, 50), 210);
    EXPECT_EQ(coins.GetValuePerHour(3, 50), 26.25f);
    EXPECT_EQ(config.GetQuickEarningEnergyMax(2), 4);
    config.Init();
    // Two rewards of one type leave an error but are not refused, and the later one wins.
    EXPECT_EQ(config.GetReward(ItemType::XP)->start, 6) << "the later one";
    EXPECT_EQ(config.GetReward(ItemType::GEM), nullptr);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Multiple reward patrol configs found for XP", "Reward patrol config not found for GEM"));

    // Both XP entries have to become GEM for the second row, so a replacement covers each place
    // where the text occurs. A missing type is reported at the line that opens the reward list.
    ExpectReported<PatrolConfig>(JSON, {
                                           {"\"COIN\"", "\"GEM\"", 3, "no reward of type COIN"},
                                           {"\"XP\"", "\"GEM\"", 3, "no reward of type XP"},
                                           {"\"maxHours\": 8", "\"maxHours\": 0", 4, "must be positive"},
                                           {"\"maxHours\": 12", "\"maxHours\": -1", 1, "must be positive"},
                                       });
}

TEST_F(Configs, DailyRewardsCoverEachDayOnceAndAWindowOfChests) {
    constexpr std::string_view JSON = R"({"equipmentRewardQuality": "BETTER", "rewards": [
        {"day": 2, "rewards": [{"type": "GEM", "count": 20}]}, {"day": 1, "rewards": [{"type": "COIN", "count": 2}]},
        {"day": 3, "rewards": []}, {"day": 4, "rewards": []}, {"day": 5, "rewards": []},
        {"day": 6, "rewards": []}, {"day": 7, "rewards": []}],
      "chests": [{"rewards": []}, {"rewards": []}, {"rewards": []}, {"rewards": []}, {"rewards": [{"type": "GEM", "count": 9}]}]})";
    const DailyRewardConfig config = Read<DailyRewardConfig>(JSON);
    // Day 1 is listed second, and index 1 holds its 2 coins, not the 20 gems of day 2.
    EXPECT_EQ(config.rewards[1].rewards[0].count, 2);
    EXPECT_EQ(config.chests[4].rewards[0].type, ItemType::GEM);
    EXPECT_EQ(config.equipmentRewardQuality, EquipmentQuality::BETTER);

    // A wrong day is reported at its own line, while a missing one has no line and is reported
    // where the list begins. The last row removes one of the five chests.
    ExpectReported<DailyRewardConfig>(JSON,
                                      {
                                          {"\"day\": 3", "\"day\": 2", 3, "day 2 is given twice"},
                                          {"\"day\": 3", "\"day\": 8", 3, "from 1 to 7"},
                                          {", {\"day\": 7, \"rewards\": []}", "", 1, "no reward for day 7"},
                                          {"{\"rewards\": []}, {\"rewards\": [{", "{\"rewards\": [{", 5, "5 chests"},
                                      });
}

} // namespace

namespace {

TEST_F(Configs, Missions) {
    constexpr std::string_view JSON =
        R"({"daily": {"xpType": "DAILY_XP", "resourcePlace": "DAILY_MISSION", "rewardType": "COIN", "id": 1, "duration": 1, "restart": true,
  "tasks": {
    "LOGIN": [{"target": 1, "xpCount": 10, "rewardCount": 1}],
    "BATTLE_CHAPTER_PLAY": [{"target": 1, "xpCount": 10, "rewardCount": 1}, {"target": 3, "xpCount": 10, "rewardCount": 2}]},
  "chests": [{"required": 10, "rewards": [{"type": "GEM", "count": 5}]}, {"required": 30, "rewards": [{"type": "COIN", "count": 1}]}]},
 "weekly": {"xpType": "WEEKLY_XP", "resourcePlace": "WEEKLY_MISSION", "id": 1, "duration": 7, "restart": true,
  "tasks": {"BATTLE_BOSS_KILL": [{"target": 2, "xpCount": 5}]}},
 "achievement": {"resourcePlace": "ACHIEVEMENT", "rewardType": "GEM", "id": 1, "duration": 36500, "restart": false,
  "tasks": {"USER_LEVEL": [{"target": 2, "rewardCount": 5}], "EVOLVE_LEVEL": [{"target": 1, "rewardCount": 5}]}}})";
    const auto config = Read<DefaultMissionsConfig>(JSON);
    EXPECT_EQ(config.daily.GetTask(MissionType::BATTLE_CHAPTER_PLAY)->targets.at(1).rewardCount, 2);
    // Each target grants its own points: 10 for the login and 10 for each of the two battle
    // targets. The last chest needs exactly these 30, so raising it to 40 below puts it out of
    // reach.
    EXPECT_EQ(config.daily.GetTotalXp(), 30);
    EXPECT_EQ(config.achievement.place, MissionPlace::ACHIEVEMENT);

    // What a task may contain depends on its group. Daily names a reward type, so each of its
    // targets needs a reward count; weekly names none and pays in points; achievement has no point
    // type, so points there are refused. USER_LEVEL is fine as an achievement but not in a group
    // that restarts. Targets and chest requirements must both rise strictly, so repeating a number
    // is an error.
    ExpectReported<DefaultMissionsConfig>(
        JSON,
        {
            {"\"BATTLE_BOSS_KILL\": [{\"target\": 2", "\"BATTLE_BOSS_KILL\": [{\"target\": 0", 7, "rise from 1"},
            {"{\"target\": 3, \"xpCount\": 10", "{\"target\": 1, \"xpCount\": 10", 4, "rise from 1"},
            {"\"LOGIN\": [{\"target\": 1,", "\"LOGIN\": [{\"target\": 2,", 3, "only the target 1"},
            {"\"BATTLE_BOSS_KILL\"", "\"CHAPTER_TRY\"", 7, "every mode"},
            {"\"BATTLE_BOSS_KILL\"", "\"USER_LEVEL\"", 7, "a group that restarts"},
            {"\"BATTLE_BOSS_KILL\"", "\"BATTLE_CHAPTER_CLEAR\"", 7, "daily or weekly"},
            {"\"BATTLE_BOSS_KILL\"", "\"GEM_SPEND\"", 7, "SHOP tab"},
            {"{\"target\": 2, \"xpCount\": 5}", "{\"target\": 2}", 7, "points or a reward"},
            {"\"xpCount\": 10, \"rewardCount\": 1}, {\"target\": 3", "\"xpCount\": 10}, {\"target\": 3", 4,
             "the COIN reward needs a count"},
            {"\"EVOLVE_LEVEL\": [{\"target\": 1,", "\"EVOLVE_LEVEL\": [{\"target\": 1, \"xpCount\": 5,", 9,
             "grants no points"},
            {"\"GEM\", \"id\": 1, \"duration\": 36500", "\"BLUEPRINT\", \"id\": 1, \"duration\": 36500", 8,
             "pieces or blueprints"},
            {"{\"required\": 30,", "{\"required\": 10,", 5, "more points"},
            {"{\"required\": 30,", "{\"required\": 40,", 1, "short of the last chest's 40"},
            {"\"duration\": 7", "\"duration\": 0", 6, "must be positive"},
            {"\"count\": 5}", "\"count\": 0}", 5, "a type and a count"},
            {"{\"required\": 30, \"rewards\": [{\"type\": \"COIN\", \"count\": 1}]}",
             "{\"required\": 30, \"equipmentType\": \"COMBAT_SUIT\", \"rewards\": [{\"type\": \"GEM\", \"count\": 1}]}",
             5, "either"},
        });

    // The login event is seven days with the ids 1 to 7, and its first day holds its eight chests.
    const StartDaysMissionsConfig& event = StartDaysMissionsConfig::Get();
    // This stops the test on a wrong count, since the code below takes the first day without
    // checking that there is one.
    ASSERT_EQ(event.days.size(), 7);
    for (size_t day = 0; day < event.days.size(); ++day) {
        EXPECT_EQ(event.days[day].id, static_cast<int>(day) + 1);
        EXPECT_EQ(event.days[day].chests.size(), day == 0 ? 8 : 0);
    }
    // The last chest of the first day replaces its equipment reward with one of a set quality.
    const MissionConfigChestEquipment& piece = event.days[0].chests.back().overrideEquipmentReward;
    EXPECT_TRUE(piece.enabled);
    EXPECT_EQ(piece.equipmentQuality, EquipmentQuality::BETTER);
    EXPECT_THAT([] { Read<StartDaysMissionsConfig>(R"({"days": []})"); },
                ThrowsMessage<DataError>(HasSubstr("the event has 7 days")));
}

} // namespace
