/*
 * Turns game events into analytics events. The listeners registered in Start copy the level, the
 * resumed flag, the experience level and the clock into the shared run, and the senders read them
 * back from there. The level must therefore be stored before a sender names it, which is why
 * pre-init only stores and init reports. OnResourceChanged and OnWinRate are called directly by
 * other code instead, and the second still takes its level from the run.
 */
#include "game/services/analytics/game_analytics.h"

#include "engine/app/system_clock.h"
#include "engine/core/app_static.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/services/analytics/analytics.h"
#include "framework/services/engagement/session_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/data/utils/game_utils.h"
#include "game/data/utils/v_game.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/hero_power.h"
#include "game/progression/levels/game_level_manager.h"
#include "game/progression/user_manager.h"
#include "game/services/analytics/event_ids.h"
#include "game/skills/skill_manager.h"

REGISTER_COMPONENT(GameAnalytics);

namespace {

using Status = Analytics::ProgressionStatus;

// The order in which levels are tried is followed for so many of a player's runs.
constexpr int FOLLOWED_TRIES = 100;

// What the present run, or the last one, has told of itself.
struct Run {
    GameLevel level;
    bool resumed = false;
    int xpLevel = 1;
    float clock = 0; // seconds when it last passed a whole one
};

AppStatic<Run> run;

// The text comes from the enumerator's own name, so renaming an enumerator also renames the events
// built from it.
std::string NameOf(NamedEnum auto value) {
    return VGame::ToTitleCase(EnumName(value));
}

std::string LevelId() {
    return EventIds::Level(run->level);
}

int LevelTries() {
    return GameLevelManager::Of(run->level.mode)->GetTries();
}

// The cast drops the fraction, so 2.5 periods are step 2 and a time below one period is step 0.
int StepOf(float seconds) {
    return int(seconds / EventIds::LEVEL_STATUS_PERIOD);
}

// The hero's power goes out twice, as the last part of the event's name and as its value.
void SendProgression(Status status, const char* statusId) {
    const int power = HeroPower::Power();
    Analytics::SendProgressionEvent(status, {LevelId(), EventIds::Try(LevelTries()), EventIds::Power(power)}, power);
    // The total counts tries over all levels, so a player at 99 still sends this second event and
    // one at 100 does not.
    if (const int total = GameLevelManager::GetTotalLevelTries(); total < FOLLOWED_TRIES)
        Analytics::SendCustomEvent({"Balance", "TryProgress", EventIds::Try(total), LevelId(), statusId}, power);
}

void SendLevelStatus(const char* kind, int step) {
    const int tries = LevelTries();
    // A negative count gives no try to name, so nothing is sent.
    if (tries < 0) return;
    Analytics::SendCustomEvent({"Balance", kind, LevelId(), EventIds::Try(tries), EventIds::LevelTime(step)},
                               run->xpLevel);
}

// Someone who never touches the screen has not begun to play.
Routine SendFirstEvent() {
    while (!MessageManager::AskBool(GameUtils::PLAY_BEGUN_QUERY)) co_await NextFrame();
    // Step 0 has to be sent here: OnTimerChanged reports a step only when it is entered from
    // another, and a run starts inside step 0.
    SendLevelStatus("LevelProgress", 0);
}

void SendStatistics() {
    UserManager& user = UserManager::Instance();
    const EvolveManager& evolve = EvolveManager::Instance();
    const EquipmentManager& equipment = EquipmentManager::Instance();
    // The coin and gem counts are reset as they are read, so another reader in between would take
    // its amounts away from this report.
    const std::pair<const char*, int> statistics[] = {
        {"Coin", user.GetAndResetRecentlyAddedCoin()},
        {"Gem", user.GetAndResetRecentlyAddedGem()},
        {"UserLevel", user.GetLevel()},
        {"EvolveLevel", evolve.GetEvolveRegularLevel()},
        {"Power", HeroPower::Power()},
        {"Atk", HeroPower::Attack()},
        {"Hp", HeroPower::Health()},
        {"EvolveAtk", evolve.GetAttackBase()},
        {"EvolveHp", evolve.GetHealthBase()},
        {"EquipmentAtk", equipment.GetAttackBase()},
        {"EquipmentHp", equipment.GetHealthBase()},
        {"EquippedLevel", equipment.GetEquippedLevelSum()},
        {"EquippedQuality", equipment.GetEquippedQualitySum()},
    };
    // D3 sets a least width and no limit: try 7 becomes Try_007 and try 1234 stays Try_1234.
    const std::string uncappedTryId = Format("Try_{0:D3}", GameLevelManager::GetTotalLevelTries());
    for (const auto& [name, value] : statistics) Analytics::SendCustomEvent({"Stats", name, uncappedTryId}, value);
}

// Besides the result, a win sends one event per weapon with its share of the damage in whole
// percent. A share of 0.257 is sent as 25, so the shares may add up to less than 100.
void OnWin() {
    SendProgression(Status::WIN, "Win");
    for (const auto& [weapon, share] : SkillManager::Instance().GetTotalDamagesDeliveredByWeapons())
        Analytics::SendCustomEvent({"Balance", "Weapons", NameOf(weapon)}, Math::TruncateToInt(share * 100));
}

void OnFail() {
    SendProgression(Status::FAIL, "Fail");
    // A clock past the story time is held at it: with a story time of 600 seconds, a hero who dies
    // at 640 is reported in the step of 600.
    SendLevelStatus("LevelEnd", StepOf(std::min(run->clock, GameLevelManager::GetStoryTime(run->level.mode))));
}

void OnTimerChanged(const Events::Game::TimerChanged& timer) {
    run->clock = timer.now;
    // Both times are turned into steps and compared. Were the period 30 seconds, going from 29 to
    // 30 would send step 1 and going from 30 to 31 nothing. A jump over several steps sends only
    // the one it lands in.
    if (StepOf(timer.last) != StepOf(timer.now)) SendLevelStatus("LevelProgress", StepOf(timer.now));
}

void OnSessionStarted() {
    // Later sessions send nothing, so a player is counted under one day only.
    if (SessionManager::Instance().GetSession() != 1) return;
    // UTC gives players in different time zones the same day at the same moment.
    const DateTime now = SystemClock::UtcNow();
    Analytics::SendCustomEvent({"Cohort", "Date", Format("{0:D4}-{1:D2}-{2:D2}", now.Year(), now.Month(), now.Day())},
                               1);
}

} // namespace

void GameAnalytics::Start() {
    // This only stores, so that the level and the resumed flag are in place when OnGameInit reads
    // them.
    EventManager::AddListener<Events::GameState::GamePreInit>(this, [](const Events::GameState::GamePreInit& begun) {
        run->level = begun.level;
        run->resumed = begun.resumed;
    });
    EventManager::AddListener<Events::GameState::GameInit>(this, &GameAnalytics::OnGameInit);
    EventManager::AddListener<Events::Progression::Win>(this, &OnWin);
    EventManager::AddListener<Events::Progression::Fail>(this, &OnFail);
    EventManager::AddListener<Events::Game::TimerChanged>(this, &OnTimerChanged);
    EventManager::AddListener<Events::Game::SkillLevelChange>(
        this, [](const Events::Game::SkillLevelChange& change) { run->xpLevel = change.level; });
    EventManager::AddListener<Events::Core::SessionStart>(this, &OnSessionStarted);
}

void GameAnalytics::OnGameInit() {
    if (run->resumed) return; // a resumed run has been reported already
    SendProgression(Status::START, "Start");
    // The wait for the first touch runs as a routine of its own, so the statistics below do not
    // wait for the player.
    StartRoutine(SendFirstEvent());
    SendStatistics();
}

// The sign picks the name and the value loses it: a delta of -50 is sent as a Sink of 50. A delta
// of zero is neither and sends nothing.
void GameAnalytics::OnResourceChanged(ItemType itemType, int delta, Place place) {
    if (delta == 0) return;
    Analytics::SendCustomEvent({"Economy", delta > 0 ? "Source" : "Sink", NameOf(itemType), NameOf(place)},
                               std::abs(delta));
}

// The difficulty is sent both as a named part and as a truncated percentage, so 1.25 has the value
// 125.
void GameAnalytics::OnWinRate(bool win, float difficulty) {
    Analytics::SendCustomEvent({"WinRate", win ? "Win" : "Lose", EventIds::Difficulty(difficulty), LevelId()},
                               Math::TruncateToInt(difficulty * 100));
}
