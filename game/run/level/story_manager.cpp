/*
 * Plays the timeline of a run. When a game is initialised it loads the waves of the chosen story
 * and sets the clock; each frame then moves the clock from `timer` to `now`, and whatever falls
 * between the two happens: warnings, enemy groups, camera zoom. A boss holds the clock until
 * BossKilled, which lets it run on or, after the final boss, wins the run. Update relies on
 * `timer` keeping the old time until all waves have been advanced.
 */
#include "game/run/level/story_manager.h"

#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/time/game_time.h"
#include "framework/services/funnels/journey.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/enemies/enemy_group.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/run/screens/hud/warning_group.h"
#include "game/services/analytics/game_analytics.h"

REGISTER_COMPONENT(StoryManager);

namespace {

constexpr float WARNING_LEAD = 5;     // seconds before the wave
constexpr float WARNING_DURATION = 3; // seconds
constexpr float ZOOM_TOLERANCE = 0.001f;
constexpr std::pair<const char*, float> MILESTONES[] = {
    {"Story_01_00", 60}, {"Story_03_00", 180}, {"Story_05_00", 300}};

// A tick at `time` itself is still to come, so that each belongs to exactly one frame.
int TicksBefore(const StoryConfig::Wave& wave, float time) {
    // At the start itself no tick has passed yet, and before it the division below would give a
    // negative count.
    if (time <= wave.start) return 0;
    // The first tick falls on the start, hence the + 1. With start 10, interval 2 and duration 6
    // the ticks are at 10, 12, 14 and 16: time 12 gives 1, 12.1 gives 2, and from there the count
    // grows to the cap of 4. A duration of 0 still gives one tick. The interval must be above 0.
    return std::min(Math::CeilToInt((time - wave.start) / wave.interval),
                    Math::FloorToInt(wave.duration / wave.interval) + 1);
}

void ShowWarning(bool isBoss) {
    const std::string text =
        isBoss ? LocalizationUtils::GetLocalizedString("InGame", "warning-boss", "Boss Assault!")
               : LocalizationUtils::GetLocalizedString("InGame", "warning-aliens", "Aliens Incoming!");
    UiManager::Instance().Show<WarningGroup>(true, true, 1, {text, WARNING_DURATION});
}

// The hero's position is passed as a function, so it is read whenever the group asks for it, not
// fixed here.
void GenerateEnemyGroup(const StoryConfig::Wave& wave, EnemyType enemyType) {
    EnemyGroup::Send({
        .enemyType = enemyType,
        .groupCount = wave.groupCount,
        .inGroupCount = wave.inGroupCount,
        .radius = wave.radius,
        .angleRange = wave.angleRange,
        .positionRange = wave.positionRange,
        .angleOffset = wave.angleOffset,
        .referencePositionGetter = [] { return PlayerController::Instance().Position(); },
        .waveDuration = wave.duration,
        .overrideXpStrategy = wave.overrideXpStrategy,
    });
}

} // namespace

void StoryManager::Start() {
    EventManager::AddListener<Events::GameState::GameInit>(this, &StoryManager::OnGameInit);
    EventManager::AddListener<Events::Progression::Start>(this, &StoryManager::Resume);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &StoryManager::Pause);
    for (const auto& milestone : MILESTONES) {
        // The time is copied into the condition, while the manager is held by pointer and must
        // live as long as the condition is asked. The state check matters because Stop does not
        // reset the clock, so an ended run leaves its time behind.
        Journey::Add(milestone.first, [this, time = milestone.second] {
            return GameStateManager::Instance().GetGameState() == AppState::GAME && GetCurrentTime() >= time;
        });
    }
}

void StoryManager::OnGameInit() {
    // Clears what the last run was waiting for; otherwise a boss left alive there would hold the
    // new clock.
    Stop();
    if (const DeveloperAccess& harness = DeveloperAccess::Get(); harness.ShouldOverrideLevel())
        LoadStory(harness.GetStoryIndex(), harness.GetVariationIndex());
    else
        LoadStory(GameManager::Instance().GetLevelStoryIndex(), GameManager::Instance().GetLevelStoryVariationIndex());

    // A saved time beyond the final boss, as after a change to the story, would leave a run that cannot be won.
    const InGameSaveManager& saved = InGameSaveManager::Instance();
    // With the final boss at 600, a saved 640 becomes 600. A tick at exactly the current time is
    // still to come, so the boss appears in the next frame that moves the clock.
    timer = saved.IsValid() ? std::min(float(saved.GetTime()), waves[finalBossIndex].config->start) : 0;
    zoom = story->GetZoom(timer);
    CameraManager::Instance().SetCameraZoom(zoom, true);
    EventManager::Call(Events::Game::TimerChanged(timer, timer));
}

// Loading the config has made sure that every story has a boss.
void StoryManager::LoadStory(int storyIndex, int variationIndex) {
    // `story` and the `config` of each wave point into the loaded configuration, which must stay
    // in place while the run uses them.
    story = &Config().GetStory(storyIndex);
    totalTime = story->GetTotalTime();
    waves.clear();
    for (const StoryConfig::Wave& wave : story->waves) {
        const EnemyType enemyType = wave.GetEnemyType(story->variations.at(variationIndex));
        waves.push_back({&wave, enemyType, ::IsBoss(enemyType)});
    }
    // Pairs compare the boss flag first and the start second, so a boss at 300 beats an ordinary
    // wave at 900, and a boss at 600 beats both. Of two bosses with the same start, the one listed
    // first is final.
    const auto bossThenStart = [](const Wave& wave) { return std::pair(wave.isBoss, wave.config->start); };
    finalBossIndex = std::ranges::max_element(waves, {}, bossThenStart) - waves.begin();
}

void StoryManager::Update() {
    if (!active || waitingForBoss) return;
    const float now = timer + GameTime::DeltaTime();
    // Sent when the whole second changes, as from 12.98 to 13.01, not every frame. A long frame
    // that crosses several seconds sends a single event.
    if (int(now) != int(timer)) EventManager::Call(Events::Game::TimerChanged(timer, now));
    for (const Wave& wave : waves) {
        // Once a wave has brought a boss, those listed after it are not advanced in this frame,
        // which keeps their groups out of the fight.
        if (!waitingForBoss) Advance(wave, now);
    }
    FollowZoom(now);
    timer = now;
}

void StoryManager::Advance(const Wave& wave, float now) {
    const StoryConfig::Wave& config = *wave.config;
    const float warningTime = config.start - WARNING_LEAD;
    // True in the one frame that passes the warning time. A wave that starts at 5 still gets its
    // warning, in the first frame from 0; one that starts at 3 would need it at -2 and gets none.
    if ((wave.isBoss || config.waveWarning) && timer <= warningTime && warningTime < now) ShowWarning(wave.isBoss);
    // A long frame makes up for all its ticks. With start 10 and interval 0.5, going from 10.9 to
    // 12.1 gives 5 - 2 = 3, for the ticks at 11, 11.5 and 12.
    for (int due = TicksBefore(config, now) - TicksBefore(config, timer); due > 0; --due)
        Log::Guard([&] { Tick(wave); });
}

void StoryManager::Tick(const Wave& wave) {
    // Compares addresses, so `wave` must be the element of `waves` itself and not a copy.
    if (&wave == &waves[finalBossIndex]) waitingForWin = true;
    if (wave.isBoss) {
        waitingForBoss = true;
        LevelController::Instance().RecycleAllEnemiesForBoss();
        LevelController::Instance().DestroyEnemyProjectiles();
    }
    // Comes after the clearing above, which would otherwise take the boss along with the old
    // enemies.
    GenerateEnemyGroup(*wave.config, wave.enemyType);
}

void StoryManager::FollowZoom(float now) {
    const float wanted = story->GetZoom(now);
    // Compares with the zoom last sent, not with that of the previous frame, so a slow drift adds
    // up: at 0.0004 a frame, the third frame passes the tolerance.
    if (std::abs(zoom - wanted) <= ZOOM_TOLERANCE) return;
    zoom = wanted;
    CameraManager::Instance().SetCameraZoom(zoom, false);
}

void StoryManager::BossKilled() {
    GameAnalytics::OnWinRate(true, DifficultyManager::Instance().GetCurrentStageDifficulty());
    if (waitingForWin)
        Win();
    else
        waitingForBoss = false;
}

void StoryManager::Win() {
    // Stopping first also clears `waitingForWin`, so a further BossKilled cannot win the run
    // twice.
    Stop();
    EventManager::Call(Events::Progression::Win(0, false, 0));
    // After the account has recorded the win, and in the same frame, so that no sudden death comes between them.
    GameManager::Instance().PayRewards(true);
}

void StoryManager::Stop() {
    active = false;
    waitingForBoss = false;
    waitingForWin = false;
}

// Waves that are jumped over send nothing, as ticks are counted from the new time on; after a jump
// back they come again. A boss that is being waited for still holds the clock.
void StoryManager::CheatTime(int seconds) {
    timer = Math::Clamp(float(seconds), 0.0f, totalTime);
    EventManager::Call(Events::Game::TimerChanged(timer, timer));
}

int StoryManager::GetBossesCount(int storyIndex, int variationIndex) {
    return Config().GetStory(storyIndex).GetBossesCount(variationIndex);
}

int StoryManager::GetCurrentBossesCount() const {
    return int(std::ranges::count_if(waves, &Wave::isBoss));
}

// A boss counts as come once the clock is past its start, and the one being fought is taken off
// again. With bosses at 300 and 600, the fight at 600.01 gives 2 - 1 = 1; after Win has called
// Stop it gives 2.
int StoryManager::GetCurrentBossesKilledCount() const {
    const auto hasCome = [this](const Wave& wave) { return wave.isBoss && wave.config->start < timer; };
    return int(std::ranges::count_if(waves, hasCome)) - (waitingForBoss ? 1 : 0);
}
