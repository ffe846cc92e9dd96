#include "tests/game/reliability/device.h"

#include "game/data/run/game_level.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/story_manager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

constexpr int CHAPTERS = 30;
constexpr double TIME_LIMIT = 3600; // seconds
constexpr int HEALTH = 100'000'000;
// Times a new account's attack, scaled like the enemies' health: enough for any boss, which still gets to attack.
constexpr float ATTACK_MARGIN = 2;

class PlaythroughTest : public testing::TestWithParam<GameLevel> {};

TEST_P(PlaythroughTest, IsWonWithoutAnError) {
    const GameLevel level = GetParam();
    Device device(level.level + level.subLevel, {}, false);
    device.Launch();
    const float toughness = ChapterManager::GetChapterEnemyHealthEnd(std::max(level.level, 1));
    const int attack = Math::CeilToInt(ATTACK_MARGIN * toughness * float(GameManager::Instance().GetPlayerAttack()));
    device.Run(
        fmt::format("power {} {}\nstart {} {} {}", attack, HEALTH, EnumName(level.mode), level.level, level.subLevel));
    device.Run("autopilot on");
    size_t lateCrowd = 0; // the most enemies at once in the last third of the timeline
    const auto isOver = [&] {
        if (!GameManager::Instance().IsPlaying()) return true;
        const StoryManager& story = StoryManager::Instance();
        if (story.GetCurrentTime() >= story.GetTotalTime() * 2 / 3)
            lateCrowd = std::max(lateCrowd, LevelController::Instance().GetEnemyList().size());
        // The mine's enemies grow with the hero's power, so that no power makes him safe there.
        if (level.mode == GameMode::GOLD_PLANET) PlayerController::Instance().ResetHealth();
        return false;
    };
    device.playtest.RunUntil(isOver, TIME_LIMIT);
    device.Run("expect run == WON");
    std::cout << fmt::format(
        "Won at {:.0f} s of the timeline, after {:.0f} s and {} kills, with {} enemies at most in its "
        "last third\n",
        StoryManager::Instance().GetCurrentTime(), device.playtest.host.clock.Monotonic(),
        GameManager::Instance().GetKill(), lateCrowd);
    // The mine is a short treat; a chapter or a challenge must end in a crowd of hundreds, even for this hero.
    if (level.mode != GameMode::GOLD_PLANET) {
        EXPECT_GE(lateCrowd, 100u);
    }
    device.Run(R"(
        until screens has VictoryMenu within 5
        wait 6
        tap VictoryMenu/ConfirmButton
        until app == UI within 5
    )");
    device.FindWayOut();
    device.playtest.Quit();
    if (!device.playtest.host.errors.empty()) device.Fail("an error was logged");
}

std::vector<GameLevel> AllLevels() {
    std::vector<GameLevel> levels{
        {GameMode::TRIAL, 2, 1}, {GameMode::TRIAL, 3, 2}, {GameMode::TRIAL, 5, 3}, {GameMode::GOLD_PLANET, 0, 0}};
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter) levels.push_back({GameMode::CHAPTER, chapter, 0});
    return levels;
}

std::string NameOf(const testing::TestParamInfo<GameLevel>& info) {
    return fmt::format("{}_{}_{}", EnumName(info.param.mode), info.param.level, info.param.subLevel);
}

INSTANTIATE_TEST_SUITE_P(Few, PlaythroughTest,
                         testing::Values(GameLevel{GameMode::CHAPTER, 1, 0}, GameLevel{GameMode::GOLD_PLANET, 0, 0}),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Long, PlaythroughTest, testing::ValuesIn(AllLevels()), NameOf);

} // namespace
