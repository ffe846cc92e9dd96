/*
 * Holds one SavedRun in memory and mirrors it to a file. Load fills it while the game loads and
 * again when a cloud save arrives; during play, Fetch overwrites it with what the other managers
 * report, and Save writes it out. Snapshots are taken on a timer, on certain events and when the
 * application is paused. The isValid flag decides whether the menus offer to continue; a finished
 * run clears it.
 */
#include "game/run/save/in_game_save_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/data/events/skill_events.h"
#include "game/data/utils/game_utils.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/level/xp_manager.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/screens/results/continue_menu.h"
#include "game/skills/booster.h"
#include "game/skills/skill_manager.h"
#include "game/skills/weapon.h"

REGISTER_COMPONENT(InGameSaveManager);

namespace {

constexpr int CONTINUE_PRIORITY = 7000; // before every other pop-up

// One step that fails must not cost the player the rest of the snapshot.
void Collect(std::string_view step, const std::function<void()>& collect) {
    // When a getter throws, the assignment is not reached, so a plain number keeps its value from
    // the snapshot before.
    try {
        collect();
    } catch (const std::exception& failure) {
        Log::Error(Format("Error in {0}\n{1}", step, failure.what()));
    }
}

constexpr SaveFile RUN_FILE{InGameSaveManager::SAVE_FILE_NAME, InGameSaveManager::SAVE_FILE_VERSION};

void CollectGems(SavedRun& run) {
    // The same SavedRun serves every snapshot; without clearing, each one would append the gems to
    // those of the last.
    run.gems.clear();
    for (const auto& [type, count] : XpManager::Instance().GetXps()) run.gems.push_back({type, count});
}

void CollectSkills(SavedRun& run) {
    run.weapons.clear();
    run.boosters.clear();
    for (const auto& weapon : SkillManager::Instance().Weapons())
        run.weapons.push_back({weapon->Type(), weapon->Level(), weapon->TotalDamageDelivered()});
    for (const auto& booster : SkillManager::Instance().Boosters())
        run.boosters.push_back({booster->Type(), booster->Level()});
}

} // namespace

void InGameSaveManager::Start() {
    ResourceManager::AddToLoadingQueue(this,
                                       [](InGameSaveManager* self) { RUN_FILE.LoadWhole([self] { self->Load(); }); });
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &InGameSaveManager::Load);
    MessageManager::Listen(GameUtils::RUN_SAVED_QUERY, [this] { return IsValid(); });
    EventManager::AddListener<Events::GameState::UiInit>(this, &InGameSaveManager::OfferToContinue);

    EventManager::AddListener<Events::Progression::Start>(this, [this] {
        // A run that starts while an older loop is still alive would otherwise be saved by two
        // loops.
        StopAllRoutines();
        StartRoutine(SaveRegularly());
    });
    EventManager::AddListener<Events::Game::SkillUpgraded>(this, &InGameSaveManager::FetchAndSave);
    EventManager::AddListener<Events::Game::ChestSpawned>(this, &InGameSaveManager::FetchAndSave);
    EventManager::AddListener<Events::Game::Pause>(this, &InGameSaveManager::FetchAndSave);

    EventManager::AddListener<Events::Progression::Win>(this, &InGameSaveManager::OnRunOver);
    // A fallen hero may yet revive: the snapshot stays until the defeat is paid.
    EventManager::AddListener<Events::Progression::Fail>(this, [this] { StopAllRoutines(); });
    // Fail has stopped the loop, so a revived hero needs a new one.
    EventManager::AddListener<Events::Game::Revive>(this, [this] { StartRoutine(SaveRegularly()); });
    EventManager::AddListener<Events::GameState::GameEnd>(this, &InGameSaveManager::OnRunOver);
}

void InGameSaveManager::OnAppPause(bool paused) {
    // Once in the background, the application may be killed without another call, so this can be
    // the last chance to save.
    if (paused) FetchAndSave();
}

void InGameSaveManager::Load() {
    // Starts from defaults, so nothing of an earlier load or run shows through.
    run = {};
    const std::optional<SaveFile::Found> found = RUN_FILE.Load(run, DescribeSavedRun);
    // With nothing found, the defaults are written, and later loads have a file to read.
    if (!found) return Save();
    run = SavedRun::Checked(run, found->damaged);
}

void InGameSaveManager::Save() const {
    RUN_FILE.Save(run, DescribeSavedRun);
}

void InGameSaveManager::ResetInGameSave(bool reset) {
    // Only the flag changes; the other values stay as they are until the next Fetch or Load.
    run.isValid = !reset;
    Save();
}

void InGameSaveManager::FetchAndSave() {
    // Fetch marks the snapshot valid, so running it outside play would offer a run that is not
    // there. Exists is asked first because the menus may have no GameManager.
    if (!GameManager::Exists() || !GameManager::Instance().IsPlaying()) return;
    Fetch();
    Save();
    // Comes after Save, so that the snapshot is written before the held writes are let go.
    GameSave::ReleaseWrites(); // held since the run's energy was spent
}

void InGameSaveManager::Fetch() {
    const GameManager& game = GameManager::Instance();
    run.isValid = true;
    run.gameLevel = game.GetLevel();
    run.killCount = game.GetKill();
    run.coinCount = game.GetCoin();
    // Fractions are dropped: 12.9 is saved as 12.
    Collect("xpCount", [&] { run.xpCount = Math::TruncateToInt(XpManager::Instance().GetSavedXpCount()); });
    Collect("xpLevel", [&] { run.xpLevel = XpManager::Instance().GetSavedXpLevel(); });
    Collect("time", [&] { run.time = int(StoryManager::Instance().GetCurrentTime()); });
    Collect("chestCount", [&] { run.chestCount = CollectibleGenerator::Instance().GetChestCount(); });
    Collect("playerHealth", [&] { run.playerHealth = Math::TruncateToInt(PlayerController::Instance().Health()); });
    Collect("gem", [&] { CollectGems(run); });
    Collect("skills", [&] { CollectSkills(run); });
}

Routine InGameSaveManager::SaveRegularly() {
    // The frame's delay gives the other listeners of the event that started this time to set up
    // their share before it is read.
    co_await NextFrame();
    while (true) {
        FetchAndSave();
        // Counts game time, so a paused run is not written over and over. A sudden kill costs
        // about ten seconds of play at most.
        co_await Seconds(SAVE_FILE_UPDATE_INTERVAL);
    }
}

void InGameSaveManager::OnRunOver() {
    ResetInGameSave(true);
    // A loop left running could take another snapshot and make the finished run valid again.
    StopAllRoutines();
}

void InGameSaveManager::OfferToContinue() const {
    if (run.isValid) UiManager::Instance().ShowStackable<ContinueMenu>({}, CONTINUE_PRIORITY);
}
