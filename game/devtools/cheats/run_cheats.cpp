/*
 * Registers the cheats that change the run under way: its clock, enemies, skills, pickups and
 * hero. AddRunCheats wraps them in a check that a run exists, made each time the cheat is called.
 * Most act at once through the managers. Supgrade is spread over two runs: it stores a jump in
 * `pendingJump`, ends the present run and asks for a new one, and FinishSupgrade carries the jump
 * out when the start event arrives.
 */
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "game/data/run/expected_levels.h"
#include "game/data/run/game_config.h"
#include "game/data/utils/v_game.h"
#include "game/devtools/cheats/cheat_arguments.h"
#include "game/devtools/cheats/default_cheats.h"
#include "game/devtools/gameplay_test_manager.h"
#include "game/enemies/enemy_group.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/level/xp_manager.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/skills/skill_manager.h"

namespace {

constexpr int EVERY_UPGRADE = 10000;
constexpr int STORY_STEP = 30; // seconds
constexpr int POWERUP_COINS = 100;

// Where the next run jumps to as it starts.
struct PendingJump {
    bool supgradeStarted = false;
    int supgradeSeconds = 0;
    int supgradeRequiredUpgradeCount = 0;
};

// Carries the target from Supgrade to FinishSupgrade, across the change from one run to the next.
AppStatic<PendingJump> pendingJump;

int CurrentSecond() {
    return int(StoryManager::Instance().GetCurrentTime());
}

int TotalSeconds() {
    return int(StoryManager::Instance().GetTotalTime());
}

// One second short, so that the waves which start at `second` are still to come.
void JumpTo(int second) {
    LevelController::Instance().CheatKillAllEnemies();
    // The inner clamp holds the target within the story and the outer max keeps second 0 from
    // becoming -1. In a story of 600 seconds, 60 gives 59, 900 gives 599 and 0 stays 0.
    StoryManager::Instance().CheatTime(std::max(std::clamp(second, 0, TotalSeconds()) - 1, 0));
}

void Story(const CheatArguments& arguments) {
    // With no word it moves on from the present time: at second 95 the target is 125, so the clock
    // is set to 124. A word that is no number counts as 0 and leads back to the start.
    JumpTo(arguments.Has(0) ? arguments.Number(0, 0) : CurrentSecond() + STORY_STEP);
}

void Upgrade(const CheatArguments& arguments) {
    SkillManager& skills = SkillManager::Instance();
    const std::string_view word = arguments.Word(0);
    // The limit is lifted before the upgrades below are handed out. "all" then takes the same
    // branch as "max".
    if (word == "all") skills.CheatUnlimitedSkillCount();
    if (word == "all" || word == "max")
        skills.CheatUpgrade(EVERY_UPGRADE);
    else
        skills.CheatUpgrade(arguments.Has(0) ? arguments.Number(0, 0) : 1);
}

void Supgrade(const CheatArguments& arguments) {
    // With no word, the next full minute: at second 130 this is 130 / 60 + 1 = 3.
    const int wanted = arguments.Has(0) ? arguments.Number(0, 0) : CurrentSecond() / 60 + 1;
    // The upper bound is the smaller of the story's length in minutes and the last index of
    // LEVEL_AT_MINUTE, so the lookup below stays inside the table.
    const int minute = std::clamp(wanted, 0, std::min(TotalSeconds() / 60, int(LEVEL_AT_MINUTE.size()) - 1));
    *pendingJump = {true, minute * 60, std::max(LEVEL_AT_MINUTE[minute] - 1, 0)};
    // The jump has to be stored before the run ends and the new one is asked for, since the start
    // event is what reads it.
    PlayerController::Instance().CheatDeath();
    GameStateManager::Instance().Transition(AppState::GAME);
}

void FinishSupgrade() {
    // The listener hears ordinary starts too. Clearing the flag as it is read makes one supgrade
    // jump one time, and later runs start normally.
    if (!std::exchange(pendingJump->supgradeStarted, false)) return;
    JumpTo(pendingJump->supgradeSeconds);
    SkillManager::Instance().CheatUpgrade(pendingJump->supgradeRequiredUpgradeCount);
    // Comes last, when the clock and the upgrades already stand where the jump wanted them.
    DifficultyManager::Instance().LogDifficulty(StoryManager::Instance().GetCurrentBossesKilledCount());
}

// A run that is decided already would be recorded twice.
void Win(const CheatArguments&) {
    if (GameManager::Instance().IsPlaying()) StoryManager::Instance().CheatWin();
}

void Menu(const CheatArguments& arguments) {
    if (arguments.Word(0) == "upgrade") UiManager::Instance().ShowUpgradeMenu();
    if (arguments.Word(0) == "chest") UiManager::Instance().ShowChestPanel();
}

void Enemy(const CheatArguments& arguments) {
    // The type is the first word and the number the second. In "enemy 5" the 5 is therefore read
    // as a type, matches no name and gives the lowest type in its default number.
    const EnemyType type = arguments.Kind(0, EnemyType::ENEMY_SLIME_1);
    EnemyGroup::Send({.enemyType = type,
                      .groupCount = arguments.Number(1, IsBoss(type) || IsMiniBoss(type) ? 1 : 10),
                      .radius = 15,
                      .angleRange = 10,
                      .positionRange = 2,
                      .referencePositionGetter = [] { return PlayerController::Instance().Object().Position(); }});
}

std::vector<Vec3> PlacesAroundHero(int count) {
    constexpr float RADIUS = 10, ANGLE_RANGE = 5, POSITION_RANGE = 2;
    std::vector<Vec3> places =
        VGame::GetPositionsOnCircle(count, RADIUS, ANGLE_RANGE, POSITION_RANGE, float(VRandom::Index(360)));
    for (Vec3& place : places) place += PlayerController::Instance().Object().Position();
    return places;
}

void Spawn(const CheatArguments& arguments) {
    // An unknown or missing kind spawns nothing. The number is the second word, so "sb 3" runs as
    // "spawn box 3" and makes three boxes, while plain "sb" makes five.
    const std::string_view kind = arguments.Word(0);
    CollectibleGenerator& generator = CollectibleGenerator::Instance();
    if (kind == "box") {
        for (const Vec3& place : PlacesAroundHero(arguments.Number(1, 5))) generator.GenerateBox(place);
    } else if (kind == "chest") {
        for (const Vec3& place : PlacesAroundHero(arguments.Number(1, 1))) generator.SetChest(place);
    } else if (kind == "xp") {
        for (const Vec3& place : PlacesAroundHero(arguments.Number(1, 100))) XpManager::Instance().CheatXp(place);
    }
}

void Powerup(const CheatArguments& arguments) {
    // The coin number is passed along whatever the type is.
    CollectibleGenerator::Instance().Activate(arguments.Kind(0, PowerupType::BOMB), nullptr, POWERUP_COINS);
}

void Pause(const CheatArguments&) {
    LevelController::Instance().CheatKillAllEnemies();
    StoryManager::Instance().Pause();
}

void GainWeapon(const CheatArguments& arguments) {
    // With no word the skill is the base weapon from the game's configuration, looked up at each
    // call.
    SkillManager::Instance().CheatSkill(arguments.Kind(0, GameConfig::Get().player.baseWeapon), arguments.Number(1, 1));
}

void GainBooster(const CheatArguments& arguments) {
    SkillManager::Instance().CheatSkill(arguments.Kind(0, BoosterType::COIN), arguments.Number(1, 1));
}

void God(const CheatArguments&) {
    PlayerController::Instance().CheatIHealth();
    PlayerController::Instance().CheatIDamage();
}

bool IsInRun() {
    const RunState state = GameManager::Instance().GetState();
    // Wider than IsPlaying, which Win checks in addition: any state but these three counts as a
    // run.
    return state != RunState::NONE && state != RunState::LOADING && state != RunState::ENDED;
}

// Aliases that bring their argument with them.
void DefineShorthands(CheatManager& console) {
    // A typed number lands behind the built-in argument, as in "sc 2", which runs as "spawn chest
    // 2".
    console.Define("um", "upgrade max");
    console.Define("ua", "upgrade all");
    console.Define("mc", "menu chest");
    console.Define("mu", "menu upgrade");
    console.Define("pb", "powerup bomb");
    console.Define("pm", "powerup magnet");
    console.Define("ph", "powerup health");
    console.Define("pc", "powerup coin");
    console.Define("sb", "spawn box");
    console.Define("sc", "spawn chest");
    console.Define("sx", "spawn xp");
}

} // namespace

void AddRunCheats(CheatManager& console) {
    // The stored action outlives this function, so it holds its own copies of `name` and `action`
    // and does not touch `console`.
    const auto add = [&console](std::string name, const char* alias, CheatManager::Action action) {
        console.Add(name, [name, action](const CheatArguments& arguments) {
            // The warning still counts as a command that ran, so CheatManager does not try shorter
            // endings of the line.
            if (!IsInRun()) return Log::Warning(Format("The cheat \"{0}\" needs a run.", name));
            action(arguments);
        });
        // Cheats given nullptr can be called by their full name only.
        if (alias) console.Define(alias, name);
    };
    add("upgrade", "u", Upgrade);
    add("story", "s", Story);
    add("supgrade", "su", Supgrade);
    add("death", "d", [](auto&) { PlayerController::Instance().CheatDeath(); });
    add("win", "w", Win);
    add("menu", nullptr, Menu);
    add("health", "h", [](auto& arguments) { PlayerController::Instance().CheatHealth(arguments.Number(0, 100)); });
    add("kill", "k", [](auto& arguments) { GameManager::Instance().AddKill(arguments.Number(0, 100)); });
    add("xp", "x", [](auto& arguments) { XpManager::Instance().XpCollected(float(arguments.Number(0, 10))); });
    add("enemy", "e", Enemy);
    add("powerup", "p", Powerup);
    add("pause", "pa", Pause);
    add("resume", "re", [](auto&) { StoryManager::Instance().Resume(); });
    add("weapon", "we", GainWeapon);
    add("booster", "bo", GainBooster);
    add("ihealth", "ih", [](auto&) { PlayerController::Instance().CheatIHealth(); });
    add("idamage", "id", [](auto&) { PlayerController::Instance().CheatIDamage(); });
    add("god", nullptr, God);
    add("spawn", nullptr, Spawn);

    DefineShorthands(console);

    // Test mode may be switched on ahead of the run.
    console.Add("test", [](auto&) { GameplayTestManager::Instance().SetTestMode(true); });
    console.Define("t", "test");

    // Registered along with the cheats, so without them no start event reaches FinishSupgrade.
    EventManager::AddListener<Events::Progression::Start>(&console, &FinishSupgrade);
}
