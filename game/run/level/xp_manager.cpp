/*
 * Carries experience from a dead enemy to a chosen skill. A kill draws a gem type, which joins a
 * like gem close by or takes a new one from the pool; collected value fills the bar, and a full
 * bar gives a level and starts the routine that offers its choice. Levels are taken one at a time:
 * while a choice is pending or its panel is open, the surplus stays in the count and a later
 * frame's check takes it. Level, count and the owed choice must change together, because the saved
 * values are worked out from all three.
 */
#include "game/run/level/xp_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/utils/v_random.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/data/events/skill_events.h"
#include "game/data/run/game_config.h"
#include "game/data/utils/v_game.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/flow/run_stat.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/pickups/xp_controller.h"
#include "game/run/presentation/performance_manager.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/skills/skill_manager.h"

REGISTER_COMPONENT(XpManager);

namespace {

// Seconds of game time
constexpr float INITIAL_XP_DELAY = 0.5f;
constexpr float INITIAL_XP_INTERVAL = 0.02f;
constexpr float CELEBRATION_DURATION = 0.45f;

// Spreads positions over the band from the clearing out to GetRadius. The circle runs through the
// middle of that band: for fewer than 100 gems the radius is 10, so it lies at (10 + CLEARING) /
// 2, and `depth` is half the band's width.
std::vector<Vec3> ScatterAroundOrigin(int count) {
    using Generator = CollectibleGenerator;
    const float depth = (Generator::GetRadius(count) - Generator::CLEARING) / 2;
    const auto angleOffset = float(VRandom::Range(0, 360));
    return VGame::GetPositionsOnCircle(count, Generator::CLEARING + depth, Generator::RING_SPREAD, depth, angleOffset);
}

// A slow device merges from farther away, and so has fewer gems to draw.
float MergeRadius() {
    switch (PerformanceManager::Instance().GetPerformanceTier()) {
    case PerformanceManager::SLOW: return 5;
    case PerformanceManager::MEDIUM: return 2.5f;
    default: return 1;
    }
}

// Takes the first gem that fits, not the nearest. The type has to match because Init gave the gem
// its color and size by type.
XpController* FindGemToJoin(XpType type, Vec3 position) {
    for (const Collider* collider : Physics::OverlapSphere(position, MergeRadius(), LayerMask::Of({"Collectible"}))) {
        auto* gem = collider->Object().HasTag("Gem") ? collider->Object().Find<XpController>() : nullptr;
        if (gem && gem->GetXpType() == type && gem->CanAddAdditionalValue()) return gem;
    }
    return nullptr;
}

// Adding to a gem that already lies there keeps the number of objects down without losing
// experience. A type with no config entry drops nothing.
void DropGem(XpType type, Vec3 position) {
    const XpConfig::XpTypeData* data = XpManager::Config().GetXpTypeData(type);
    if (!data) return;
    if (XpController* neighbour = FindGemToJoin(type, position)) return neighbour->AddAdditionalValue(data->value);
    SceneObject& gem = LevelPool::Instance().GetXp(&LevelController::Instance().XpsParent());
    gem.SetPosition(position);
    gem.Get<XpController>().Init(type, data->color, data->size, data->value);
}

} // namespace

void XpManager::Start() {
    EventManager::AddListener<Events::GameState::GamePreInit>(this, &XpManager::OnGamePreInit);
    EventManager::AddListener<Events::GameState::GameInit>(this, &XpManager::OnGameInit);
    // OnGameInit only works out how many gems to lay; they are placed when this event comes.
    EventManager::AddListener<Events::Progression::Start>(this, [this] { StartRoutine(PlaceInitialXps()); });
    EventManager::AddListener<Events::Game::UpgradeSelected>(this, &XpManager::CatchUp);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &XpManager::StopAllRoutines);
}

// The flag may start false even in a resumed run: a level whose choice was owed was saved as plain
// experience, so the count reaches the capacity again and Update takes the level anew. The level
// is set before the bar is announced, since the ratio divides by its capacity.
void XpManager::OnGamePreInit() {
    isChoiceOwed = false;
    const InGameSaveManager& saved = InGameSaveManager::Instance();
    SetXpLevel(saved.IsValid() ? saved.GetXpLevel() : 1);
    xpCount = saved.IsValid() ? float(saved.GetXpCount()) : 0;
    AnnounceBar();
}

void XpManager::OnGameInit() {
    StopAllRoutines();
    ResetMultiplier(xpSpawnedStat, GameParameter::XP_SPAWNED, ModifierType::TRIAL);
    ResetMultiplier(xpReceivedStat, GameParameter::XP_RECEIVED, ModifierType::BOOSTER);

    const InGameSaveManager& saved = InGameSaveManager::Instance();
    instantInitialXps = saved.IsValid();
    initialXps.Clear();
    if (!saved.IsValid()) {
        initialXps[XpType::SMALL] = GameConfig::Get().initialGems;
        return;
    }
    // A percentage, and the fraction of a gem is cut off: at 60, seven saved gems give int(4.2) =
    // 4, and a single one gives none.
    const float share = Config().initialRegenerationProbability / 100;
    for (const auto& [type, count] : saved.GetGems()) initialXps[type] = int(share * float(count));
}

Routine XpManager::PlaceInitialXps() {
    if (!instantInitialXps) co_await Seconds(INITIAL_XP_DELAY);
    for (const auto& [type, count] : initialXps) {
        const std::vector<Vec3> positions = ScatterAroundOrigin(count);
        for (const Vec3& position : positions) {
            GenerateXp(type, position);
            if (!instantInitialXps) co_await Seconds(INITIAL_XP_INTERVAL);
        }
    }
}

// The picked index is used in both lists, so `types` needs an entry for each of the
// `probabilities`. No table, no pick and the type NONE all mean that nothing drops.
void XpManager::EnemyKilled(XpStrategy xpStrategy, Vec3 position) {
    const XpConfig::XpStrategyData* table = Config().GetXpStrategyData(xpStrategy);
    const int pick = table ? VRandom::Index(table->probabilities) : VRandom::NO_PICK;
    if (pick != VRandom::NO_PICK && table->types[pick] != XpType::NONE) GenerateXp(table->types[pick], position);
}

// Kills and initial gems both pass this roll, while CheatXp goes round it. At 0.8 about four gems
// in five drop; from 1 upwards each one does, so a higher multiplier adds nothing more.
void XpManager::GenerateXp(XpType type, Vec3 position) {
    if (XpSpawned() >= VRandom::Range(0.0f, 1.0f)) DropGem(type, position);
}

void XpManager::CheatXp(Vec3 position) {
    DropGem(XpType::GREEN, position);
}

XpManager::GemCounts XpManager::GetXps() const {
    GemCounts counts;
    for (const SceneObject* gem : LevelController::Instance().XpsParent().Children())
        ++counts[gem->Get<XpController>().GetXpType()];
    return counts;
}

// With upgrades blocked the value is lost, not kept for later. Otherwise the factors multiply: a
// value of 2 at 1.5 received and a story factor of 1 adds 3. The bar is announced last, so that it
// shows what is left after a level-up.
void XpManager::XpCollected(float value) {
    if (DeveloperAccess::Get().ShouldBlockUpgrade()) return;
    xpCount += XpReceived() * value * StoryManager::Instance().GetXpFactor();
    CheckXp();
    AnnounceBar();
}

void XpManager::Update() {
    if (GameStateManager::Instance().GetGameState() == AppState::GAME && GameManager::Instance().IsPlaying()) CatchUp();
}

void XpManager::CatchUp() {
    if (CheckXp()) AnnounceBar();
}

// Refuses while an earlier choice is unfinished, so that two menus never compete. With 130 in the
// count and capacities of 50 and then 60, the first call leaves 80, and a call after the choice
// leaves 20.
bool XpManager::CheckXp() {
    if (xpCount < float(xpBarCapacity) || pendingChoice.IsRunning() || UiManager::Instance().IsSkillPanelShowing())
        return false;
    // Has to come before SetXpLevel, which replaces the capacity with that of the next level.
    xpCount -= float(xpBarCapacity);
    SetXpLevel(xpLevel + 1);
    isChoiceOwed = true;
    AudioManager::Sfx().Play("game", "level-up");
    pendingChoice = StartRoutine(OfferChoice());
    return true;
}

Routine XpManager::OfferChoice() {
    PlayerController& player = PlayerController::Instance();
    VfxManager::Instance().AddLevelUp(player.Position(), &player.Object());
    player.OnLevelUp();
    co_await Seconds(CELEBRATION_DURATION);
    // A hero who fell meanwhile chooses after the revive, and one who won does not choose at all.
    while (!GameManager::Instance().IsUnderWay()) co_await NextFrame();
    // Test mode takes the first upgrade without a menu, and so sends the selection event itself.
    if (DeveloperAccess::Get().IsTestMode()) {
        TakeChoice(SkillManager::Instance().GetUpgrades().front().id);
        EventManager::Call<Events::Game::UpgradeSelected>();
    } else {
        UiManager::Instance().ShowUpgradeMenu();
    }
}

// Applying the skill saves the run, which by then owes no choice.
void XpManager::TakeChoice(std::string_view upgradeId) {
    isChoiceOwed = false;
    SkillManager::Instance().SetUpgrade(upgradeId);
}

// Gives back the price of the unpaid level. At level 4 with 10 left, and 50 as the capacity of
// level 3, the save holds level 3 and 60; on loading, 60 passes 50 and leads to level 4 with 10
// again.
float XpManager::GetSavedXpCount() const {
    return isChoiceOwed ? xpCount + float(Config().GetXpUpgrade(xpLevel - 1)) : xpCount;
}

// Keeps the capacity in step with the level. The count is left alone and the bar is not announced,
// so a caller that changes either does that itself.
void XpManager::SetXpLevel(int level) {
    xpLevel = level;
    xpBarCapacity = Config().GetXpUpgrade(level);
    EventManager::Call(Events::Game::SkillLevelChange(level));
}

void XpManager::AnnounceBar() const {
    EventManager::Call(Events::Game::XpBarChange(GetXpRatio()));
}
