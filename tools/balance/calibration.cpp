#include "tools/balance/calibration.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "game/devtools/debug_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/difficulty_math.h"
#include "game/run/level/story_manager.h"
#include "tools/playtest/driver/playtest.h"

namespace Calibration {

namespace {

// Fitted to the chapter table's run coins at chapters 1, 2, 3, 5, 7, 10, 15, 20, 25 and 30: a won run collects about
// 118 coins for each minute of its timeline, and one more for each chapter after the first.
constexpr int RUN_COINS[] = {1770, 1780, 1200, 1450, 980,  1840, 1490, 1000, 1260, 1270, 1920, 1550, 1950, 1570, 1320,
                             2000, 1340, 1350, 1090, 1100, 1660, 1670, 2100, 1410, 1420, 2140, 1150, 1740, 1750, 2200};

// Outside a level's range, a stage is this share of the range's start.
constexpr float STAGE_SHARE = 0.02f;
// A try counts this many stages more behind for each boss that it has fewer than three: the product of fewer stages'
// chances would win a chapter of two bosses more often than one of three at the same lags, where the runs of the two
// are won alike at the expected power, and those of two bosses fall off the faster below it.
constexpr float LAG_PER_MISSING_BOSS = 3;
constexpr int FULL_STAGES = 3;

// The record counts the stages by which the hero lags behind his chapter's range. Outside the range a stage is a
// fiftieth of the range's start, so that the same share of power short is as many stages in every chapter, as the runs
// bear out: they are won about alike at the same share of the expected power, whatever the chapter. A hero with the
// power that a chapter expects starts on its range, so he lags one stage more at each stage. The curve falls gently
// over the lags: a stage is survived at 0.77 on the range and at 0.7 five stages behind it, and a hero with half the
// power, some twenty-five stages behind, hardly ever wins.
// Written for a range that starts at 1; the level's are put in force by FollowTheLevel.
DifficultyEnforcer Record() {
    return {.active = true,
            .baseValue = 1,
            .positivePlus = 0.25f,
            .negativeFactor = 0.8f,
            .outsideHealthGranularity = STAGE_SHARE,
            .outsideAttackGranularity = STAGE_SHARE};
}

// A stage outside the range, for the one trait. Eased, the hero counts as that much stronger, which below the range is
// a wider stage for his own power, and on it is as if he stood at its start.
float Granularity(Vec2 range, float power, float easing) {
    const float stage = STAGE_SHARE * range.x;
    const float eased = power / easing;
    if (power >= range.x || easing >= 1) return stage;
    if (eased >= range.x) return std::numeric_limits<float>::max();
    return stage * (range.x - power) / (range.x - eased);
}

} // namespace

float Easing(int defeats) {
    // The shipped enforcer reads 1 whatever the power, so that each defeat makes the same change.
    const DynamicDifficulty& record = DifficultyManager::Config().dynamic;
    if (!record.active) return 1;
    return std::max(record.min, 1 + float(defeats) * DifficultyMath::ValueAt(1, record.points));
}

DifficultyEnforcer Enforcer(const Level& level, int defeats) {
    const GameManager& game = GameManager::Instance();
    const float attack = float(game.GetPlayerAttack()) / float(game.GetPlayerAttackBase());
    const float health = float(game.GetPlayerHealth()) / float(game.GetPlayerHealthBase());
    const float easing = Easing(defeats);
    DifficultyEnforcer record = Record();
    record.outsideHealthGranularity = Granularity(level.health, attack, easing);
    record.outsideAttackGranularity = Granularity(level.attack, health, easing);
    record.baseValue += record.positivePlus * LAG_PER_MISSING_BOSS * float(std::max(0, FULL_STAGES - level.stages));
    return record;
}

void FollowTheLevel() {
    DebugManager::Instance().OverrideDifficultyEnforcer([] {
        ChapterManager& chapters = ChapterManager::Instance();
        const int chapter = chapters.GetChapterNumber();
        const bool won = chapters.GetCompletedChapterCount() >= chapter;
        return Enforcer(LevelOf(chapter), won ? 0 : chapters.GetChapterTries(chapter));
    });
}

Level LevelOf(int chapter) {
    return {.health = {ChapterManager::GetChapterEnemyHealthStart(chapter),
                       ChapterManager::GetChapterEnemyHealthEnd(chapter)},
            .attack = {ChapterManager::GetChapterEnemyAttackStart(chapter),
                       ChapterManager::GetChapterEnemyAttackEnd(chapter)},
            .stages = Bosses(chapter)};
}

const std::vector<Vec2>& WinCurve() {
    static const std::vector<Vec2> CURVE{{0.5f, 0.97f}, {0.8f, 0.77f}, {0.9f, 0.77f}, {2.25f, 0.7f}, {6, 0.1f}};
    return CURVE;
}

std::string ProgressTestMembers() {
    const DifficultyEnforcer record = Record();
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
    playtest->afterLaunch = FollowTheLevel;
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

double TryOdds::WinChance(int chapter, Power power, int defeats) {
    return Calibration::WinChance(chapter, power, defeats);
}

double WinChance(int chapter, Power power, int defeats) {
    DebugManager::Instance().OverridePlayerPower(power.attack, power.health);
    ChapterManager::Instance().SetChapterNumber(chapter);
    DebugManager::Instance().OverrideDifficultyEnforcer([=] { return Enforcer(LevelOf(chapter), defeats); });
    const int stages = Calibration::Bosses(chapter);
    double chance = 1;
    for (int stage = 0; stage < stages; ++stage)
        chance *= DebugManager::Instance().GetWinProbability(
            DifficultyManager::Instance().GetHealthEnforcerFactor(stage, stages));
    return chance;
}

} // namespace Calibration
