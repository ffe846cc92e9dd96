// What the harness does of its own accord: at the launch, and in the course of each run.
#include "engine/app/engine.h"
#include "engine/assets/data_node.h"
#include "engine/platform/disk.h"
#include "engine/platform/host.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/game_save.h"
#include "game/data/events/game_state_events.h"
#include "game/devtools/cheats/cheat_manager.h"
#include "game/devtools/debug_manager.h"
#include "game/devtools/story_estimate.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/story_manager.h"
#include "game/run/level/xp_manager.h"
#include "game/skills/skill_manager.h"

namespace {

// Drives the harness through the launch and each run. A development build loads the config at
// creation, and Start then either subscribes to the game's events or, with no test active,
// disables the component. The start of a run resets the flags for that run, Update acts on the
// story's clock, and the end of the run writes the damage report. Damage is collected in buckets
// that must be laid out after the game's initialisation, before the first hit is to be counted.
constexpr Color RED{1, 0, 0, 1};

DebugConfig LoadConfig() {
    Disk& profile = Engine::GetHost().GetDisk();
    const std::string name = DebugManager::PROFILE_CONFIG_NAME;
    // The profile's file replaces the shipped config as a whole. What it leaves out falls back to
    // the struct's defaults and not to the shipped values.
    if (!profile.Exists(name)) return DebugConfig::Get();
    return DebugConfig::Read(DataNode::ParseJson(AsText(profile.Read(name)), profile.FullPath(name)));
}

void LogXpTable() {
    std::string table = "InGameXp:\n";
    for (const int amount : XpManager::Config().XpUpgradesArray()) table += Format("{0}\n", amount);
    VDebug::Log(table);
}

void EstimateStories(const DebugConfig::StoryTest& test) {
    const auto& stories = StoryManager::Config().stories;
    const auto estimate = [&](size_t story, size_t variation) {
        StoryEstimate(stories[story], stories[story].variations[variation], test.killRate).Log(test.granularity);
    };
    if (!test.allStories) return estimate(test.storyIndex, test.variationIndex);
    for (size_t story = 0; story < stories.size(); ++story) {
        for (size_t variation = 0; variation < stories[story].variations.size(); ++variation) {
            // The log counts from one, so story 0 with variation 1 appears as "St.1 Var.2".
            VDebug::Log(Format("St.{0} Var.{1}", story + 1, variation + 1));
            estimate(story, variation);
        }
    }
}

void FollowSchedule(const DebugConfig::WeaponTest::AutoUpgrade& schedule, float now) {
    // Rounding up gives the first level just after the start. With a start of 10 and an interval
    // of 30, second 10 gives 0, second 11 gives 1, second 40 still gives 1 and second 41 gives 2.
    // The level is worked out afresh from the clock, so a jump in time needs no catching up.
    const int level = Math::TruncateToInt(std::ceil((now - schedule.start) / schedule.interval));
    if (schedule.skillType == SkillType::BOOSTER)
        SkillManager::Instance().UpgradeTo(schedule.boosterType, level);
    else
        SkillManager::Instance().UpgradeTo(schedule.weaponType, level);
}

} // namespace

// Before any loading step, so that no manager has read its save yet.
void DebugManager::OnCreate() {
    // In other launches the config keeps its defaults, so every test stays off.
    if (!Engine::IsDevelopment()) return;
    config = LoadConfig();
    Open(*this);
    if (ShouldRestartProgress()) GameSave::DeleteAll();
}

void DebugManager::OnDestroy() {
    Close(*this);
}

void DebugManager::Start() {
    // The story test has no accessor that hides it while inactive, so its flag is read from the
    // config itself.
    if (!GameTest().active && !ProgressTest().active && !WeaponTest().active && !config.storyTest.active)
        return SetEnabled(false);
    // Init prints the experience table and the story estimates, which read the configs of these
    // managers, so it has to wait for them.
    ResourceManager::AddToLoadingQueue(this, &DebugManager::Init,
                                       After<XpManager, StoryManager, DifficultyManager, class EnemyManager>());
    EventManager::AddListener<Events::GameState::GamePostInit>(this, &DebugManager::OnGamePostInit);
    EventManager::AddListener<Events::Progression::Start>(this, &DebugManager::OnRunStart);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &DebugManager::OnGameEnd);
    if (ProgressTest().chapterProgress || ProgressTest().tryProgress)
        EventManager::AddListener<Events::GameState::UiPreInit>(this, &DebugManager::Progress);
}

void DebugManager::Init() {
    VDebug::AddStaticLog("Debug", RED);
    if (!config.storyTest.active) return;
    if (config.storyTest.calculateXpUpgradeArray) LogXpTable();
    EstimateStories(config.storyTest);
}

void DebugManager::OnGamePostInit() {
    // One bucket is added for the remainder and the very end: 900 seconds at a granularity of 60
    // give 16 buckets, the last of which begins at second 900. The division relies on the check
    // that an active test has a positive granularity.
    if (WeaponTest().active)
        damages.assign(int(StoryManager::Instance().GetTotalTime()) / WeaponTest().granularity + 1, 0);
    if (ProgressTest().logDifficulty) DifficultyManager::Instance().LogDifficulty(-1);
}

void DebugManager::OnRunStart() {
    gameInProgress = true;
    gameEnded = false;
    // Sized by the same list that RunDueCheats indexes, so the two must stay equal in length.
    isCheatExecuted.assign(GameTest().cheats.size(), false);
    if (ShouldStartStory()) CheatManager::Instance().RunCheat(Format("story {0}", GetStoryStartTime()));
}

void DebugManager::Update() {
    if (!gameInProgress) return;
    const float now = StoryManager::Instance().GetCurrentTime();
    // The exchange stands last, so the flag is set only once the time has passed, and the death
    // command runs once in a run.
    if (ShouldEndStory() && now > float(GetStoryEndTime()) && !std::exchange(gameEnded, true))
        CheatManager::Instance().RunCheat("death");
    if (ShouldUpgradeAutomatically()) {
        for (const auto& schedule : WeaponTest().autoUpgrades) FollowSchedule(schedule, now);
    }
    if (ShouldRunCheats()) RunDueCheats(now);
}

void DebugManager::RunDueCheats(float now) {
    for (size_t i = 0; i < isCheatExecuted.size(); ++i) {
        const DebugConfig::GameTest::Cheat& cheat = GameTest().cheats[i];
        // A cheat is due from its time onwards and not just at that second, so a jump of the clock
        // over several of them runs them all in one update.
        if (isCheatExecuted[i] || now < float(cheat.time)) continue;
        isCheatExecuted[i] = true;
        CheatManager::Instance().RunCheat(cheat.command);
    }
}

void DebugManager::AddDamage(float damage) {
    // Without buckets there is nothing to count into, and the division below would meet the
    // granularity of 0 of an inactive test.
    if (damages.empty()) return;
    const auto bucket = size_t(StoryManager::Instance().GetCurrentTime() / float(WeaponTest().granularity));
    // Time beyond the expected total goes into the last bucket. At a granularity of 60, second 130
    // falls into bucket 2.
    damages[std::min(bucket, damages.size() - 1)] += damage;
}

void DebugManager::OnGameEnd() {
    // Cleared before the early return, because the flag also stops the game test's work in Update.
    gameInProgress = false;
    if (!WeaponTest().active) return;
    std::string report = "Damages:\n";
    float sum = 0;
    for (const float damage : damages) {
        report += Format("{0}\n", damage);
        sum += damage;
    }
    VDebug::Log(report + Format("Sum: {0}\n", std::int64_t(sum)));
}
