/*
 * Turns the debug config's data into a DebugConfig record. Read opens the record and hands each
 * section to its own reader, which fills the matching struct and checks the values that the tests
 * later divide by, index with or interpolate between. Skill names and story indexes are resolved
 * against SkillConfig and StoryConfig, so reading this config can draw on those two. A section
 * that is left out keeps the struct's defaults, in which the test is off.
 */
#include "game/devtools/debug_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"
#include "game/data/run/level_reference.h"
#include "game/data/run/story_config.h"
#include "game/data/skills/skill_config.h"

#include <algorithm>
#include <functional>

namespace {

const ConfigFile<DebugConfig> SOURCE("config/debug");

// A record within the record, which may be left out.
template <class Test>
void ReadSection(Fields& fields, std::string_view name, Test& test, void (*read)(Fields&, Test&)) {
    // The reader gets the nested record's own Fields, so its names are looked up inside the
    // section and not beside it.
    if (DataNode node; fields(name, node)) Fields::ReadRecord(node, [&](Fields& own) { read(own, test); });
}

void ReadStoryTest(Fields& fields, DebugConfig::StoryTest& test) {
    fields("active", test.active);
    fields("calculateXpUpgradeArray", test.calculateXpUpgradeArray);
    fields("allStories", test.allStories);
    fields("storyIndex", test.storyIndex);
    fields("variationIndex", test.variationIndex);
    fields("granularity", test.granularity);
    fields("killRate", test.killRate);
    // An inactive test returns before the checks, so its leftover indexes need not fit the current
    // stories.
    if (!test.active) return;
    fields.Check(test.granularity > 0, "\"granularity\" must be positive");
    const auto& stories = StoryConfig::Get().stories;
    // The story's index is checked first, because the next check uses it to reach the variations.
    // Both are checked even with allStories on, which does not use them.
    fields.Check(test.storyIndex >= 0 && test.storyIndex < std::ssize(stories), "no story has that index");
    fields.Check(test.variationIndex >= 0 && test.variationIndex < std::ssize(stories[test.storyIndex].variations),
                 "no variation has that index");
}

// The entry's key names the skill and its value is the record with the schedule.
DebugConfig::WeaponTest::AutoUpgrade ReadAutoUpgrade(const DataNode& entry) {
    DebugConfig::WeaponTest::AutoUpgrade upgrade;
    const DataNode skill = Fields::KeyOf(entry);
    // The key alone decides the kind: a name that parses as a BoosterType is a booster, and any
    // other name is read as a weapon. The field of the kind that was not chosen keeps its default,
    // so skillType must be looked at before either.
    if (ParseEnum<BoosterType>(skill.text)) {
        upgrade.skillType = SkillType::BOOSTER;
        upgrade.boosterType = SkillConfig::Get().ReadBoosterType(skill);
    } else {
        upgrade.weaponType = SkillConfig::Get().ReadWeaponType(skill);
    }
    Fields::ReadRecord(entry, [&](Fields& fields) {
        fields("start", upgrade.start);
        // FollowSchedule divides by the interval, so zero must not get through.
        ReadPositive(fields, "interval", upgrade.interval);
    });
    return upgrade;
}

void ReadWeaponTest(Fields& fields, DebugConfig::WeaponTest& test) {
    fields("active", test.active);
    fields("granularity", test.granularity);
    fields("upgradeAutomatically", test.upgradeAutomatically);
    // The run's time is divided by this to find a damage bucket, which happens only while the test
    // is active; an inactive test may keep 0.
    fields.Check(!test.active || test.granularity > 0, "\"granularity\" must be positive");
    const DataNode upgrades = OptionalNode(fields, "autoUpgrades");
    // The entries are read whether or not the test is active, so their skill names must be valid
    // in both cases.
    for (const DataNode& entry : MembersOf(upgrades)) test.autoUpgrades.push_back(ReadAutoUpgrade(entry));
}

void ReadProgressTest(Fields& fields, DebugConfig::ProgressTest& test) {
    fields("active", test.active);
    fields("restart", test.restart);
    fields("logDifficulty", test.logDifficulty);
    fields("overrideDifficultyEnforcer", test.overrideDifficultyEnforcer);
    if (DataNode node; fields("difficultyEnforcer", node)) test.difficultyEnforcer = DifficultyEnforcer::Read(node);
    fields("overridePlayerPower", test.overridePlayerPower);
    fields("playerAttack", test.playerAttack);
    fields("playerHealth", test.playerHealth);
    fields("overrideEnemyPower", test.overrideEnemyPower);
    fields("enemyHealth", test.enemyHealth);
    fields("enemyAttack", test.enemyAttack);
    fields("tryProgress", test.tryProgress);
    fields("tries", test.tries);
    fields("chapterProgress", test.chapterProgress);
    fields("chapters", test.chapters);
    fields("trialRatio", test.trialRatio);
    fields("trialWinRate", test.trialWinRate);
    fields("tryPerDay", test.tryPerDay);
    fields("tryPerChapter", test.tryPerChapter);
    fields("realTry", test.realTry);
    fields("winProbabilities", test.winProbabilities);
    const auto rises = [](const Vec2& point, const Vec2& next) { return point.x < next.x; };
    // Searches for the first neighbours that do not rise; reaching the end means there are none.
    // Equal x values are refused too, since GetWinProbability divides by the distance between two
    // neighbours. A curve of no points or one point passes.
    fields.Check(std::ranges::adjacent_find(test.winProbabilities, std::not_fn(rises)) == test.winProbabilities.end(),
                 "the x of \"winProbabilities\" must rise from point to point");
}

void ReadSkillOverrides(Fields& fields, DebugConfig::GameTest& test) {
    const SkillConfig& skills = SkillConfig::Get();
    fields("overrideFirstSkills", test.overrideFirstSkills);
    const DataNode weapons = OptionalNode(fields, "firstWeapons");
    // The key names the weapon and the value is its level. The boosters below are laid out in the
    // same way.
    for (const DataNode& entry : MembersOf(weapons))
        test.firstWeapons.push_back({skills.ReadWeaponType(Fields::KeyOf(entry)), ReadAs<int>(entry)});
    const DataNode boosters = OptionalNode(fields, "firstBoosters");
    for (const DataNode& entry : MembersOf(boosters))
        test.firstBoosters.push_back({skills.ReadBoosterType(Fields::KeyOf(entry)), ReadAs<int>(entry)});
    fields("overridePossibleSkills", test.overridePossibleSkills);
    fields("possibleWeapons", test.possibleWeapons);
    fields("possibleBoosters", test.possibleBoosters);
}

// The level is a section of its own in the data, but its three values are stored directly in
// GameTest. They are read whenever the section is present, while overrideLevel decides whether
// they are used.
void ReadLevelOverride(Fields& fields, DebugConfig::GameTest& test) {
    const LevelReference level = LevelReference::Read(fields);
    test.storyIndex = level.storyIndex;
    test.variationIndex = level.variationIndex;
    test.environmentType = level.environmentType;
}

DebugConfig::GameTest::Cheat ReadCheat(const DataNode& node) {
    DebugConfig::GameTest::Cheat cheat;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("command", cheat.command);
        // A cheat without a time is due at second 0, which means at the first update of the run.
        fields("time", cheat.time);
    });
    return cheat;
}

void ReadGameTest(Fields& fields, DebugConfig::GameTest& test) {
    fields("active", test.active);
    fields("skipOverlays", test.skipOverlays);
    fields("skipIntro", test.skipIntro);
    fields("skipTutorial", test.skipTutorial);
    fields("skipUi", test.skipUi);
    fields("dontUpgrade", test.dontUpgrade);
    ReadSkillOverrides(fields, test);
    fields("overrideLevel", test.overrideLevel);
    ReadSection(fields, "level", test, ReadLevelOverride);
    fields("overrideDifficultyNormalizer", test.overrideDifficultyNormalizer);
    if (DataNode node; fields("difficultyNormalizer", node))
        test.difficultyNormalizer = DifficultyNormalizer::Read(node);
    fields("hasStart", test.hasStart);
    fields("start", test.start);
    fields("hasEnd", test.hasEnd);
    fields("end", test.end);
    fields("runCheats", test.runCheats);
    const DataNode cheats = OptionalNode(fields, "cheats");
    // The cheats keep the order of the data, and those that fall due in the same update run in
    // that order.
    for (const DataNode& cheat : ItemsOf(cheats)) test.cheats.push_back(ReadCheat(cheat));
}

} // namespace

const DebugConfig& DebugConfig::Get() {
    return SOURCE.Get();
}

// Starts from a record of defaults and lets each reader write to its own part, so the order of the
// sections does not matter. The harness also calls this directly for a config found in the profile
// folder.
DebugConfig DebugConfig::Read(const DataNode& node) {
    DebugConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        ReadSection(fields, "weaponTest", config.weaponTest, ReadWeaponTest);
        ReadSection(fields, "storyTest", config.storyTest, ReadStoryTest);
        ReadSection(fields, "progressTest", config.progressTest, ReadProgressTest);
        ReadSection(fields, "gameTest", config.gameTest, ReadGameTest);
    });
    return config;
}
