#include "game/progression/levels/gold_planet_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/game_save.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/progression/gold_planet_config.h"
#include "game/progression/inventory_manager.h"
#include "game/run/flow/game_manager.h"

#include <algorithm>

REGISTER_COMPONENT(GoldPlanetManager);

namespace {

float MatchTo(int heroValue, int heroBase) {
    return GoldPlanetConfig::Get().difficulty * static_cast<float>(heroValue) / static_cast<float>(heroBase);
}

} // namespace

void GoldPlanetManager::Start() {
    ResourceManager::AddToLoadingQueue(
        this, [](GoldPlanetManager* self) { GameSave::LoadWhole(SAVE_FILE_NAME, [self] { self->Load(); }); });
    EventManager::AddListener<Events::Game::DailyEventsReset>(this, &GoldPlanetManager::Refill);
    EventManager::AddListener<Events::GameState::GamePreInit>(this, &GoldPlanetManager::OnGamePreInit);
    EventManager::AddListener<Events::Progression::Win>(this, &GoldPlanetManager::OnRunEnded);
    EventManager::AddListener<Events::Progression::Fail>(this, &GoldPlanetManager::OnRunEnded);
}

int GoldPlanetManager::GetStoryIndex() {
    return GoldPlanetConfig::Get().storyIndex;
}

int GoldPlanetManager::GetStoryVariationIndex() {
    return GoldPlanetConfig::Get().storyVariationIndex;
}

float GoldPlanetManager::GetEnemyAttackStart() {
    const GameManager& game = GameManager::Instance();
    return MatchTo(game.GetPlayerHealth(), game.GetPlayerHealthBase());
}

float GoldPlanetManager::GetEnemyHealthStart() {
    const GameManager& game = GameManager::Instance();
    return MatchTo(game.GetPlayerAttack(), game.GetPlayerAttackBase());
}

float GoldPlanetManager::GetEnemyAttackEnd() {
    return GetEnemyAttackStart();
}

float GoldPlanetManager::GetEnemyHealthEnd() {
    return GetEnemyHealthStart();
}

ItemList GoldPlanetManager::GetRewards(bool /*victory*/) {
    const int coins = GameManager::Instance().GetCoin();
    if (coins == 0) return {};
    return {InventoryManager::GetItem(ItemType::COIN, coins)};
}

int GoldPlanetManager::GetRequiredEnergy() {
    return 0;
}

int GoldPlanetManager::GetTries() {
    return save.tries;
}

int GoldPlanetManager::GetTotalTries() {
    return save.tries;
}

std::string GoldPlanetManager::GetTitle(int /*level*/, int /*subLevel*/) {
    return "Gold Mine";
}

EnvironmentType GoldPlanetManager::GetEnvironmentType() {
    return GoldPlanetConfig::Get().environmentType;
}

GoldPlanetUiData GoldPlanetManager::GetGoldPlanetUiData() {
    return {save.challengesLeft, [this] { OnGoldPlanetClicked(); }};
}

void GoldPlanetManager::OnGoldPlanetClicked() const {
    if (IsAnyChallengeLeft()) GameManager::Instance().StartGame(GameMode::GOLD_PLANET, 0, 0, true);
}

void GoldPlanetManager::OnGamePreInit() {
    isAttemptDue = GameManager::Instance().GetLevel().mode == GameMode::GOLD_PLANET;
    if (!isAttemptDue) return;
    ++save.tries;
    SaveAndCall();
}

// A revived run ends twice, and still costs one attempt.
void GoldPlanetManager::OnRunEnded() {
    if (!std::exchange(isAttemptDue, false)) return;
    save.challengesLeft = std::max(save.challengesLeft - 1, 0);
    SaveAndCall();
}

void GoldPlanetManager::Refill() {
    save.challengesLeft = GoldPlanetConfig::Get().challengesPerDay;
    Save();
}

void GoldPlanetManager::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return Refill();

    const int perDay = GoldPlanetConfig::Get().challengesPerDay;
    GameSave file = GameSave::ForReading(SAVE_FILE_NAME);
    save.challengesLeft = std::clamp(file.ReadInt(perDay), 0, perDay);
    save.tries = std::clamp(file.ReadInt(0), 0, MOST_STORED_TRIES);
}

void GoldPlanetManager::Save() const {
    GameSave file = GameSave::ForWriting(SAVE_FILE_VERSION);
    file.WriteInt(save.challengesLeft);
    file.WriteInt(save.tries);
    file.Save(SAVE_FILE_NAME);
}

void GoldPlanetManager::SaveAndCall() const {
    Save();
    EventManager::Call<Events::Game::DailyEventsChanged>();
}
