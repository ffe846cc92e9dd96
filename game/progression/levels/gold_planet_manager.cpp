/*
 * Runs a mode with a daily allowance of runs, whose state is one small save record. The start of a
 * run counts a try and marks an attempt as due; the first win or fail after it spends that
 * attempt. A daily event refills the allowance. Enemy strength is computed from the hero's present
 * stats whenever it is asked for.
 */
#include "game/progression/levels/gold_planet_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/progression/gold_planet_config.h"
#include "game/progression/hero_power.h"
#include "game/progression/inventory_manager.h"

#include <algorithm>

REGISTER_COMPONENT(GoldPlanetManager);

namespace {

constexpr SaveFile GOLD_PLANET_FILE{GoldPlanetManager::SAVE_FILE_NAME, GoldPlanetManager::SAVE_FILE_VERSION};

// Load and Save share this description, so both go through the fields in the same order.
constexpr auto DescribeGoldPlanet = [](SaveFields& fields, auto& planet) {
    fields.Field(planet.challengesLeft);
    fields.Field(planet.tries);
};

// With a hero value of 150 over a base of 100, the result is 1.5 times the difficulty. The casts
// keep the fraction, and the base must not be zero.
float MatchTo(int heroValue, int heroBase) {
    return GoldPlanetConfig::Get().difficulty * static_cast<float>(heroValue) / static_cast<float>(heroBase);
}

} // namespace

void GoldPlanetManager::Start() {
    ResourceManager::AddToLoadingQueue(
        this, [](GoldPlanetManager* self) { GOLD_PLANET_FILE.LoadWhole([self] { self->Load(); }); });
    EventManager::AddListener<Events::Game::DailyEventsReset>(this, &GoldPlanetManager::Refill);
    EventManager::AddListener<Events::GameState::GamePreInit>(this, &GoldPlanetManager::OnGamePreInit);
    // Win and fail share a handler because the outcome does not change what a run costs.
    EventManager::AddListener<Events::Progression::Win>(this, &GoldPlanetManager::OnRunEnded);
    EventManager::AddListener<Events::Progression::Fail>(this, &GoldPlanetManager::OnRunEnded);
}

int GoldPlanetManager::GetStoryIndex() {
    return GoldPlanetConfig::Get().storyIndex;
}

int GoldPlanetManager::GetStoryVariationIndex() {
    return GoldPlanetConfig::Get().storyVariationIndex;
}

// The stats are crossed: enemy attack follows the hero's health, and enemy health follows the
// hero's attack.
float GoldPlanetManager::GetEnemyAttackStart() {
    return MatchTo(HeroPower::Health(), HeroPower::HealthBase());
}

float GoldPlanetManager::GetEnemyHealthStart() {
    return MatchTo(HeroPower::Attack(), HeroPower::AttackBase());
}

// The end factors repeat the start factors, so enemies do not grow stronger during the run.
float GoldPlanetManager::GetEnemyAttackEnd() {
    return GetEnemyAttackStart();
}

float GoldPlanetManager::GetEnemyHealthEnd() {
    return GetEnemyHealthStart();
}

ItemList GoldPlanetManager::GetRewards(bool /*victory*/, const RunTally& tally) {
    // A run without coins pays an empty list, not an item of zero coins.
    if (tally.coins == 0) return {};
    return {InventoryManager::GetItem(ItemType::COIN, tally.coins)};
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
    return {save.challengesLeft};
}

void GoldPlanetManager::OnGamePreInit(const Events::GameState::GamePreInit& run) {
    // A run of another mode clears the flag, so its end costs nothing here.
    isAttemptDue = run.level.mode == GameMode::GOLD_PLANET;
    if (!isAttemptDue) return;
    ++save.tries;
    SaveAndCall();
}

// A revived run ends twice, and still costs one attempt.
void GoldPlanetManager::OnRunEnded() {
    if (!std::exchange(isAttemptDue, false)) return;
    // The floor matters because IsAnyChallengeLeft tests for non-zero: -1 would count as a run
    // left.
    save.challengesLeft = std::max(save.challengesLeft - 1, 0);
    SaveAndCall();
}

void GoldPlanetManager::Refill() {
    // The allowance is set, not added to, so unused runs do not carry over.
    save.challengesLeft = GoldPlanetConfig::Get().challengesPerDay;
    Save();
}

void GoldPlanetManager::Load() {
    const int perDay = GoldPlanetConfig::Get().challengesPerDay;
    save = {.challengesLeft = perDay};
    if (!GOLD_PLANET_FILE.Load(save, DescribeGoldPlanet)) return Refill();
    // If the configured allowance has dropped from 5 to 3, a stored 5 becomes 3.
    save.challengesLeft = std::clamp(save.challengesLeft, 0, perDay);
    save.tries = std::clamp(save.tries, 0, MOST_STORED_TRIES);
}

void GoldPlanetManager::Save() const {
    GOLD_PLANET_FILE.Save(save, DescribeGoldPlanet);
}

void GoldPlanetManager::SaveAndCall() const {
    Save();
    EventManager::Call<Events::Game::DailyEventsChanged>();
}
