#include "tools/balance/calibration.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "game/devtools/debug_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/story_manager.h"
#include "tools/playtest/driver/playtest.h"

namespace Calibration {

namespace {

// Fitted to the chapter table's run coins at chapters 1, 2, 3, 5, 7, 10, 15, 20, 25 and 30: a won run collects about
// 125 coins for each minute of its timeline, and one more for each chapter after the first.
constexpr int RUN_COINS[] = {1880, 1890, 1270, 1540, 1030, 1950, 1570, 1060, 1330, 1340, 2020, 1630, 2060, 1660, 1390,
                             2100, 1410, 1420, 1140, 1150, 1740, 1750, 2200, 1480, 1490, 2250, 1210, 1820, 1840, 2310};

} // namespace

// The record counts the stages by which the hero lags behind his chapter; outside its range, a twentieth of a new
// hero's attack counts as a stage. A hero with the power that a chapter expects starts on its range, so he lags one
// stage more at each stage, and yet the autopilot's runs survive every stage of a chapter alike: the curve is level
// over the lags of its stages (a stage ahead to three behind), and then falls steeply, so that a hero a few stages
// short of the range rarely wins, and the typical player's pace follows his power.
DifficultyEnforcer Enforcer() {
    return {.active = true,
            .baseValue = 1,
            .positivePlus = 0.25f,
            .negativeFactor = 0.8f,
            .outsideHealthGranularity = 0.05f,
            .outsideAttackGranularity = 0.1f};
}

const std::vector<Vec2>& WinCurve() {
    static const std::vector<Vec2> CURVE{{0.5f, 0.97f}, {0.8f, 0.77f}, {1.75f, 0.77f}, {2.5f, 0.1f}, {3.5f, 0.02f}};
    return CURVE;
}

std::string ProgressTestMembers() {
    const DifficultyEnforcer record = Enforcer();
    std::vector<std::string> points;
    for (const Vec2& point : WinCurve()) points.push_back(fmt::format("[{}, {}]", point.x, point.y));
    return fmt::format(R"("overrideDifficultyEnforcer": true, "difficultyEnforcer": {{"active": {}, "baseValue": {}, )"
                       R"("positivePlus": {}, "negativeFactor": {}, "outsideHealthGranularity": {}, )"
                       R"("outsideAttackGranularity": {}}}, "winProbabilities": [{}])",
                       record.active, record.baseValue, record.positivePlus, record.negativeFactor,
                       record.outsideHealthGranularity, record.outsideAttackGranularity, Strings::Join(points, ", "));
}

int RunCoins(int chapter) {
    if (chapter < 1 || chapter > int(std::size(RUN_COINS))) throw std::out_of_range(fmt::format("chapter {}", chapter));
    return RUN_COINS[chapter - 1];
}

TryOdds::TryOdds()
    : playtest(std::make_unique<Playtest>(HeadlessOptions{.echoLog = false}, EngineOptions{.development = true})) {
    playtest->host.disk.Write(
        DebugManager::PROFILE_CONFIG_NAME,
        AsBytes(fmt::format(R"({{"progressTest": {{"active": true, {}}}}})", ProgressTestMembers())));
    const Playtest::Result result = playtest->Run("until app == UI within 60");
    if (result.status != Playtest::Status::PASSED) throw std::runtime_error(result.report);
}

TryOdds::~TryOdds() = default;

int TryOdds::Bosses(int chapter) const {
    return Calibration::Bosses(chapter);
}

int Bosses(int chapter) {
    return StoryManager::GetBossesCount(ChapterManager::GetChapterStoryIndex(chapter),
                                        ChapterManager::GetChapterStoryVariationIndex(chapter));
}

double TryOdds::WinChance(int chapter, Power power) {
    return Calibration::WinChance(chapter, power);
}

double WinChance(int chapter, Power power) {
    DebugManager::Instance().OverridePlayerPower(power.attack, power.health);
    ChapterManager::Instance().SetChapterNumber(chapter);
    const int stages = Calibration::Bosses(chapter);
    double chance = 1;
    for (int stage = 0; stage < stages; ++stage)
        chance *= DebugManager::Instance().GetWinProbability(
            DifficultyManager::Instance().GetHealthEnforcerFactor(stage, stages));
    return chance;
}

} // namespace Calibration
