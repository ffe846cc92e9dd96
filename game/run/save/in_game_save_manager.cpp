#include "game/run/save/in_game_save_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/game_save.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/data/events/skill_events.h"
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
    try {
        collect();
    } catch (const std::exception& failure) {
        Log::Error(Format("Error in {0}\n{1}", step, failure.what()));
    }
}

void CollectGems(SavedRun& run) {
    run.xpTypes.clear();
    run.xpCounts.clear();
    for (const auto& [type, count] : XpManager::Instance().GetXps()) {
        run.xpTypes.push_back(type);
        run.xpCounts.push_back(count);
    }
}

void CollectSkills(SavedRun& run) {
    run.weaponTypes.clear();
    run.weaponLevels.clear();
    run.weaponDamages.clear();
    run.boosterTypes.clear();
    run.boosterLevels.clear();
    for (const auto& weapon : SkillManager::Instance().Weapons()) {
        run.weaponTypes.push_back(weapon->Type());
        run.weaponLevels.push_back(weapon->Level());
        run.weaponDamages.push_back(weapon->TotalDamageDelivered());
    }
    for (const auto& booster : SkillManager::Instance().Boosters()) {
        run.boosterTypes.push_back(booster->Type());
        run.boosterLevels.push_back(booster->Level());
    }
}

} // namespace

void InGameSaveManager::Start() {
    ResourceManager::AddToLoadingQueue(
        this, [](InGameSaveManager* self) { GameSave::LoadWhole(SAVE_FILE_NAME, [self] { self->Load(); }); });
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &InGameSaveManager::Load);
    EventManager::AddListener<Events::GameState::UiInit>(this, &InGameSaveManager::OfferToContinue);

    EventManager::AddListener<Events::Progression::Start>(this, [this] {
        StopAllRoutines();
        StartRoutine(SaveRegularly());
    });
    EventManager::AddListener<Events::Game::SkillUpgraded>(this, &InGameSaveManager::FetchAndSave);
    EventManager::AddListener<Events::Game::ChestSpawned>(this, &InGameSaveManager::FetchAndSave);
    EventManager::AddListener<Events::Game::Pause>(this, &InGameSaveManager::FetchAndSave);

    EventManager::AddListener<Events::Progression::Win>(this, &InGameSaveManager::OnRunOver);
    EventManager::AddListener<Events::Progression::Fail>(this, &InGameSaveManager::OnRunOver);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &InGameSaveManager::OnRunOver);
}

void InGameSaveManager::OnAppPause(bool paused) {
    if (paused) FetchAndSave();
}

void InGameSaveManager::Load() {
    run = {};
    if (!GameSave::Exists(SAVE_FILE_NAME)) return Save();
    GameSave save = GameSave::ForReading(SAVE_FILE_NAME);
    run = SavedRun::Read(save);
}

void InGameSaveManager::Save() const {
    GameSave save = GameSave::ForWriting(SAVE_FILE_VERSION);
    run.Write(save);
    save.Save(SAVE_FILE_NAME);
}

void InGameSaveManager::ResetInGameSave(bool reset) {
    run.isValid = !reset;
    Save();
}

void InGameSaveManager::FetchAndSave() {
    if (!GameManager::Exists() || !GameManager::Instance().IsPlaying()) return;
    Fetch();
    Save();
}

void InGameSaveManager::Fetch() {
    const GameManager& game = GameManager::Instance();
    run.isValid = true;
    run.gameLevel = game.GetLevel();
    run.killCount = game.GetKill();
    run.coinCount = game.GetCoin();
    Collect("xpCount", [&] { run.xpCount = Math::TruncateToInt(XpManager::Instance().GetSavedXpCount()); });
    Collect("xpLevel", [&] { run.xpLevel = XpManager::Instance().GetSavedXpLevel(); });
    Collect("time", [&] { run.time = int(StoryManager::Instance().GetCurrentTime()); });
    Collect("chestCount", [&] { run.chestCount = CollectibleGenerator::Instance().GetChestCount(); });
    Collect("playerHealth", [&] { run.playerHealth = Math::TruncateToInt(PlayerController::Instance().Health()); });
    Collect("gem", [&] { CollectGems(run); });
    Collect("skills", [&] { CollectSkills(run); });
}

Routine InGameSaveManager::SaveRegularly() {
    co_await NextFrame();
    while (true) {
        FetchAndSave();
        co_await Seconds(SAVE_FILE_UPDATE_INTERVAL);
    }
}

void InGameSaveManager::OnRunOver() {
    ResetInGameSave(true);
    StopAllRoutines();
}

void InGameSaveManager::OfferToContinue() const {
    if (run.isValid) UiManager::Instance().ShowStackable<ContinueMenu>({}, CONTINUE_PRIORITY);
}
