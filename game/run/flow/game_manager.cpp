/*
 * Leads a run through its states by listening to events: LOADING, READY_TO_PLAY, PLAYING, then WON
 * or FAILED, back to PLAYING on a revive, and ENDED. StartGame notes the level, takes the energy
 * and asks GameStateManager for the game state, whose events do the rest. Questions about the
 * level go through Provider to the GameLevelManager of the run's mode, so gameLevel decides who
 * answers. Coins and kills gather here; PayRewards turns the run into items, and the end of the
 * game reports the kills to the missions.
 */
#include "game/run/flow/game_manager.h"

#include "engine/app/engine.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/game_save.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/mission_events.h"
#include "game/data/events/run_events.h"
#include "game/data/utils/game_utils.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/hero_power.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/flow/run_stat.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/save/in_game_save_manager.h"

REGISTER_COMPONENT(GameManager);

namespace {

const DeveloperAccess& Harness() {
    return DeveloperAccess::Get();
}

} // namespace

void GameManager::Start() {
    AudioManager::Sfx().AddConfig(SfxConfig("game"));
    // The answers are worked out when a query comes in, so askers see the state of that moment.
    MessageManager::Listen("IsPlaying", [this] { return IsPlaying(); });
    // The level that the input recording keeps for its replay, and by which the connectivity pop-up is thinned out.
    MessageManager::Listen("CommonLevel", [this] { return GetLevel().level; });
    MessageManager::Listen(GameUtils::RUN_COINS_QUERY, [this] { return GetCoin(); });
    EventManager::AddListener<Events::Core::PreInit>(this, &GameManager::ChooseFirstLevel);
    EventManager::AddListener<Events::GameState::GamePreInit>(this, &GameManager::OnGamePreInit);
    EventManager::AddListener<Events::GameState::GameInit>(this, &GameManager::OnGameInit);
    EventManager::AddListener<Events::Progression::Start>(this, &GameManager::OnStart);
    EventManager::AddListener<Events::Progression::Win>(this, &GameManager::OnWin);
    EventManager::AddListener<Events::Progression::Fail>(this, [this] { state = State::FAILED; });
    EventManager::AddListener<Events::Game::Revive>(this, &GameManager::OnRevive);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &GameManager::OnGameEnd);
}

void GameManager::Update() {
    // While a text field has the keyboard, the back key only takes it away.
    const bool isBackPressed = Input::GetKeyDown(Key::ESCAPE) && !Engine::Input().IsTyping();
    // HandleBackButtonPress comes last because it may act on the press; when it reports that
    // nothing took the key, the app goes to the background.
    if (isBackPressed && UiManager::Exists() && !UiManager::Instance().HandleBackButtonPress())
        Engine::Current().RequestBackground();
    if (Engine::IsDevelopment() && IsPlaying() && Engine::Input().IsHeld(PadButton::NORTH))
        UiManager::Instance().ShowUpgradeMenu();
}

// The tutorial run starts without StartGame.
void GameManager::ChooseFirstLevel() {
    // A level that is already chosen stays, so a later PreInit can't replace what StartGame noted.
    if (!gameLevel) gameLevel = GameLevel{.level = ChapterManager::Instance().GetChapterNumber()};
}

void GameManager::StartGame(GameMode mode, int level, int subLevel, bool newGame) {
    // The level goes in first because PayEnergy asks the provider of this mode for the price.
    gameLevel = GameLevel{mode, level, subLevel};
    // The energy lands on the disk together with the run's first snapshot, so that no sudden death leaves it spent
    // and no run to resume.
    if (newGame) GameSave::HoldWrites();
    // Without enough energy the hold has to be lifted here, since no run follows that would do it.
    // When the energy is paid, the writes are still held as the transition begins.
    if (newGame && !PayEnergy()) return GameSave::ReleaseWrites();
    GameStateManager::Instance().Transition(AppState::GAME);
}

const ItemList& GameManager::PayRewards(bool victory) {
    // The first call decides: later ones return the same list whatever `victory` says, and no
    // items are added twice. OnGameInit empties it for the next run.
    if (!paidRewards) {
        paidRewards = GetLevelRewards(victory);
        InventoryManager::AddItems(*paidRewards, victory ? Place::GAME_WIN_REWARD : Place::GAME_LOSE_REWARD, true);
        // The snapshot goes once the items are in the inventory; if it stayed, the finished run
        // could be resumed and paid again.
        InGameSaveManager::Instance().ResetInGameSave(true);
    }
    return *paidRewards;
}

bool GameManager::IsUnderWay() const {
    return IsPlaying() && !TimescaleManager::Instance().IsPaused();
}

bool GameManager::PayEnergy() const {
    const int required = GetLevelRequiredEnergy();
    // Having exactly the price is enough: 5 energy pays for a run that costs 5.
    if (UserManager::Instance().GetEnergy() < required) {
        UiManager::Instance().ShowLowEnergyToast();
        VDebug::LogError("Insufficient energy for starting the game.");
        return false;
    }
    UserManager::Instance().ConsumeEnergy(required);
    return true;
}

// The arena's builders are still to come.
void GameManager::OnGamePreInit() {
    EnvironmentManager::Instance().OnGamePreInit();
    state = State::LOADING;
    const InGameSaveManager& saved = InGameSaveManager::Instance();
    coinCount = saved.IsValid() ? float(saved.GetCoinCount()) : 0;
    killCount = saved.IsValid() ? saved.GetKillCount() : 0;
}

void GameManager::OnGameInit() {
    state = State::READY_TO_PLAY;
    // Opens PayRewards for the new run; without this the last run's list would be handed back and
    // nothing paid.
    paidRewards.reset();
    ResetMultiplier(coinStat, GameParameter::COIN, ModifierType::BOOSTER);
}

void GameManager::OnStart() {
    state = State::PLAYING;
    // Read before the run can better it, so that GetGameDefeatUiData can compare the run with the
    // old record.
    currentChapterRecordSurvivedSeconds = ChapterManager::Instance().GetCurrentChapterSurvivedSeconds();
}

void GameManager::OnWin() {
    state = State::WON;
    AudioManager::Sfx().Play("win");
    AudioManager::Sfx().Play("confetti-burst");
}

void GameManager::OnRevive() {
    state = State::PLAYING;
    LevelController::Instance().Revive();
}

void GameManager::OnGameEnd() {
    GameSave::ReleaseWrites(); // for a run that never began
    const int bossesKilled = StoryManager::Instance().GetCurrentBossesKilledCount();
    // killCount includes the kills restored from a snapshot, so a resumed run reports its whole
    // total.
    EventManager::Call(Events::Game::MissionTaskDone(MissionType::BATTLE_ENEMY_KILL, killCount));
    EventManager::Call(Events::Game::MissionTaskDone(MissionType::BATTLE_BOSS_KILL, bossesKilled));
    state = State::ENDED;
}

void GameManager::AddCoin(int count) {
    // The sum stays a float: at a multiplier of 1.5, three single coins make 1.5, 3 and 4.5, and
    // GetCoin reports 1, 3 and 4.
    coinCount += CoinReceived() * float(count);
    EventManager::Call(Events::Game::CoinCountChange(GetCoin()));
}

void GameManager::AddKill(int count) {
    killCount += count;
    EventManager::Call(Events::Game::KillCountChange(killCount));
}

int GameManager::GetPlayerAttack() const {
    return HeroPower::Attack();
}

int GameManager::GetPlayerHealth() const {
    return HeroPower::Health();
}

int GameManager::GetPlayerPower() const {
    return HeroPower::Power();
}

int GameManager::GetPlayerAttackBase() const {
    return HeroPower::AttackBase();
}

int GameManager::GetPlayerHealthBase() const {
    return HeroPower::HealthBase();
}

GameLevelManager* GameManager::GetLevelManager(GameMode mode) {
    return GameLevelManager::Of(mode);
}

// Callers get a reference and need no null check, because a mode without a provider ends in the
// exception.
GameLevelManager& GameManager::Provider() const {
    if (GameLevelManager* provider = GetLevelManager(GetLevel().mode)) return *provider;
    throw std::out_of_range("The run's mode has no levels.");
}

// Between runs, the enemies that are meant are those of the chapter that the menus have selected, not those of the run
// that was played last, which may have been a trial or the gold mine.
GameLevelManager& GameManager::EnemyProvider() const {
    if (state == State::NONE || state == State::ENDED) return ChapterManager::Instance();
    return Provider();
}

int GameManager::GetTotalLevelTries() {
    return GameLevelManager::GetTotalLevelTries();
}

int GameManager::GetLevelRequiredEnergy() const {
    return Provider().GetRequiredEnergy();
}

ItemList GameManager::GetLevelRewards(bool victory) const {
    // Takes coins and bosses as they stand now, so a call in mid-run gives what the run is worth
    // so far.
    return Provider().GetRewards(victory, {GetCoin(), StoryManager::Instance().GetCurrentBossesKilledCount()});
}

std::string GameManager::GetLevelTitle() const {
    // The title is asked for by level and sub-level, while the story, tries and energy queries
    // pass no level and rest on what the provider itself holds.
    return Provider().GetTitle(GetLevel().level, GetLevel().subLevel);
}

int GameManager::GetLevelStoryIndex() const {
    return Provider().GetStoryIndex();
}

int GameManager::GetLevelStoryVariationIndex() const {
    return Provider().GetStoryVariationIndex();
}

int GameManager::GetLevelTries() const {
    return Provider().GetTries();
}

// The arena is chosen as the run begins, before a trial's mode hears of it and takes its chapter, so a trial's arena
// comes from the run's own level: otherwise it would be the arena of the trial played before.
EnvironmentType GameManager::GetEnvironmentType() const {
    if (const GameLevel& level = GetLevel(); level.mode == GameMode::TRIAL)
        return ChapterManager::GetChapterEnvironmentType(level.level);
    return Provider().GetEnvironmentType();
}

float GameManager::GetLevelEnemyAttackStart() const {
    // The developer override comes before the provider, and so holds between runs as well; the
    // other three multipliers follow the same rule.
    return Harness().ShouldOverrideEnemyPower() ? Harness().GetEnemyAttackStart()
                                                : EnemyProvider().GetEnemyAttackStart();
}

float GameManager::GetLevelEnemyAttackEnd() const {
    return Harness().ShouldOverrideEnemyPower() ? Harness().GetEnemyAttackEnd() : EnemyProvider().GetEnemyAttackEnd();
}

float GameManager::GetLevelEnemyHealthStart() const {
    return Harness().ShouldOverrideEnemyPower() ? Harness().GetEnemyHealthStart()
                                                : EnemyProvider().GetEnemyHealthStart();
}

float GameManager::GetLevelEnemyHealthEnd() const {
    return Harness().ShouldOverrideEnemyPower() ? Harness().GetEnemyHealthEnd() : EnemyProvider().GetEnemyHealthEnd();
}

GameVictoryUiData GameManager::GetGameVictoryUiData() {
    return {.rewards = PayRewards(true), .levelTitle = GetLevelTitle(), .killCount = killCount};
}

GameDefeatUiData GameManager::GetGameDefeatUiData() {
    const int survivedSeconds = int(StoryManager::Instance().GetCurrentTime());
    // Takes the record from before the run and puts the present one in its place. With an old
    // record of 120 and 150 seconds survived, the first call compares 120 < 150 and reports a
    // record; if the chapter now holds 150, a second call compares 150 < 150 and doesn't.
    const int previousRecord = std::exchange(currentChapterRecordSurvivedSeconds,
                                             ChapterManager::Instance().GetCurrentChapterSurvivedSeconds());
    // Survival time is compared in chapter mode alone; in the others isRecord stays false however
    // long the run was.
    const bool hasBestTime = GetLevel().mode == GameMode::CHAPTER;
    return {.rewards = PayRewards(false),
            .levelTitle = GetLevelTitle(),
            .killCount = killCount,
            .hasBestTime = hasBestTime,
            .isRecord = hasBestTime && previousRecord < survivedSeconds,
            .survivedSeconds = survivedSeconds,
            .recordSurvivedSeconds = currentChapterRecordSurvivedSeconds};
}
