/*
 * Fills the arena with boxes and chests, and carries out what power-ups do. A timer tries to place
 * a box just outside the view; a broken box may leave a power-up, which takes its place in `boxes`
 * until Activate removes it. Pickups hang under four parent objects, through which the end of a
 * run returns them to the pool. Routines started on this component, such as a chest's wait or the
 * magnet's sweep, stop at that moment too.
 */
#include "game/run/pickups/collectible_generator.h"

#include "engine/app/time.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/ui/overlays/flash.h"
#include "framework/core/utils/v_random.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/data/run/powerup_config.h"
#include "game/data/utils/v_game.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/run_stat.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "game/run/pickups/collectible.h"
#include "game/run/pickups/indicator.h"
#include "game/run/save/in_game_save_manager.h"

#include <algorithm>
#include <stdexcept>

REGISTER_COMPONENT(CollectibleGenerator);

namespace {

// When this many points in a row are taken, the box is given up until the next interval.
constexpr int BOX_TRIES = 20;
constexpr float BOX_CLEARANCE = 2;        // units from other pickups and from walls
constexpr float BOX_EDGE_DISTANCE = 0.3f; // units from the arena's edge
constexpr float CHEST_HEIGHT = 0.5f;
constexpr float CHEST_RING_MARGIN = 2; // units by which restored chests lie farther out than restored gems
constexpr float MAX_FLYING_GEMS = 400;
constexpr int GEMS_RECYCLED_PER_FRAME = 50;
constexpr float BOMB_FLASH_DURATION = 0.1f; // seconds of real time

void PlaySound(std::string_view id) {
    AudioManager::Sfx().Play("game", id);
}

SceneObject& IndicatorParent() {
    return UiManager::Instance().Object().Child("Canvas/InGameMenu/Indicators");
}

[[noreturn]] void ThrowUnknown(PowerupType type) {
    throw std::out_of_range("type: " + EnumName(type));
}

// Null is a valid answer: a trial has no coins, and callers then leave nothing behind. The coin is
// fetched inside the lambda so that the pool is touched only for the chosen case.
SceneObject* TakePowerUp(PowerupType type, SceneObject* parent) {
    LevelPool& pool = LevelPool::Instance();
    const auto coins = [&](int size) {
        return GameManager::Instance().GetLevel().mode == GameMode::TRIAL ? nullptr : &pool.GetCoin(size, parent);
    };
    switch (type) {
    case PowerupType::MEDKIT: return &pool.GetMedKit(parent);
    case PowerupType::MAGNET: return &pool.GetMagnet(parent);
    case PowerupType::BOMB: return &pool.GetBomb(parent);
    case PowerupType::BLUEPRINT: return &pool.GetBlueprint(parent);
    case PowerupType::COIN_1: return coins(1);
    case PowerupType::COIN_2: return coins(2);
    case PowerupType::COIN_3: return coins(3);
    }
    ThrowUnknown(type);
}

// A point of the world's grid on the ring just outside the view.
Vec3 GetNewPosition() {
    // Cells are whole multiples of `spacing`. Truncation goes toward zero, and the extra cell
    // makes up for it: with a spacing of 5, a right edge at 12 gives cell 2, then 3, so x = 15; a
    // left edge at -12 gives -15.
    const float spacing = float(PowerupConfig::Get().pointInterval);
    const auto cellOf = [spacing](CameraManager::Coordinate corner) {
        return glm::trunc(CameraManager::Instance().GetCoordinates(ScreenSizeType::COLLECTIBLE, corner) / spacing);
    };
    const Vec3 low = cellOf(CameraManager::Coordinate::DOWN_LEFT) - 1.0f;
    const Vec3 high = cellOf(CameraManager::Coordinate::UP_RIGHT) + 1.0f;

    std::vector<Vec3> ring;
    // The coordinates are whole numbers here, so stepping a float by one stays exact. Both loops
    // include the corners, which therefore stand in the list twice: 4 by 3 cells make 14 entries.
    for (float x = low.x; x <= high.x; ++x) ring.insert(ring.end(), {{x, 0, low.z}, {x, 0, high.z}});
    for (float z = low.z; z <= high.z; ++z) ring.insert(ring.end(), {{low.x, 0, z}, {high.x, 0, z}});
    return VRandom::Random(ring) * spacing;
}

// Enemies will walk on, so they are in nobody's way.
bool IsFreeForBox(Vec3 position) {
    const auto nearby =
        Physics::OverlapSphere(position, BOX_CLEARANCE, LayerMask::Of({"Collectible", "Wall", "Enemy"}));
    // An empty list passes. Anything found without the Enemy tag blocks the point, whichever of
    // the three layers it is on.
    return std::ranges::all_of(nearby, [](const Collider* each) { return each->Object().HasTag("Enemy"); }) &&
           !EnvironmentManager::Instance().IsOutOfEnvironment(position, BOX_EDGE_DISTANCE);
}

} // namespace

// The scene object must have children with these names; OnGameEnd also empties each of its
// children, so they serve purely as containers.
void CollectibleGenerator::OnCreate() {
    chestsParent = Object().Child("Chests");
    xpsParent = Object().Child("Xps");
    boxesParent = Object().Child("Boxes");
    powerupsParent = Object().Child("Powerups");
}

void CollectibleGenerator::Start() {
    EventManager::AddListener<Events::GameState::GameInit>(this, &CollectibleGenerator::OnGameInit);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &CollectibleGenerator::OnGameEnd);
    // The scene can also restart in mid-run, as for a cloud save.
    EventManager::AddListener<Events::Core::End>(this, &CollectibleGenerator::OnGameEnd);
}

void CollectibleGenerator::OnGameInit() {
    // Read once for each run, so the base does not change between medkits of the same run.
    medkitBase = float(EvolveManager::Instance().GetMedkitBase());
    ResetMultiplier(collectibleSpawnedStat, GameParameter::COLLECTIBLE_SPAWNED, ModifierType::TRIAL);
    savedTime = 0;
    chestsBeingOpened = 0;
    InitialChests();
}

// `boxes` is cleared because its objects are about to return to the pool. The indicators need
// their own call, as they live under the menu's canvas and not under this object.
void CollectibleGenerator::OnGameEnd() {
    StopAllRoutines();
    boxes.clear();
    chestsBeingOpened = 0;
    for (SceneObject* parent : Object().Children()) LevelController::RecycleAllChildren(*parent);
    LevelController::RecycleAllChildren(IndicatorParent());
}

// Boxes

void CollectibleGenerator::Update() {
    if (!StoryManager::Instance().IsActive()) return;
    const float interval = PowerupConfig::Get().boxGenerationInterval;
    savedTime += Time::Delta();
    if (savedTime < interval) return;
    // Subtracting keeps the overshoot, so the average interval holds at any frame rate: with an
    // interval of 10, a box due at 10.02 leaves 0.02 toward the next.
    savedTime -= interval;
    if (LetSpawn()) GetBox();
}

// The chance is the stat itself: 0.25 lets about one interval in four through, and 0 none, because
// the comparison is strict.
bool CollectibleGenerator::LetSpawn() const {
    return VRandom::Range(0.0f, 1.0f) < CollectibleSpawned();
}

// The interval timer runs on during a boss fight, but its boxes are skipped, not saved up for
// afterwards.
void CollectibleGenerator::GetBox() {
    if (StoryManager::Instance().IsBossActive()) return;
    for (int tries = 0; tries < BOX_TRIES; ++tries) {
        if (const Vec3 position = GetNewPosition(); IsFreeForBox(position)) return GenerateBox(position);
    }
}

void CollectibleGenerator::GenerateBox(Vec3 position) {
    boxes.emplace_back(LevelPool::Instance().GetBox(boxesParent.Get()))->SetPosition(position);
}

// Only the first report of a box counts: once it is off the list, a second hit drops nothing. The
// box is recycled last, because its position is still needed for the explosion and the power-up.
void CollectibleGenerator::OnBoxDestroyed(SceneObject& box) {
    if (std::erase(boxes, &box) == 0) return;
    PlaySound("box-break");
    VfxManager::Instance().AddBoxExplosion(box.Position());
    if (SceneObject* powerUp = GetPowerUp(box.Position())) boxes.emplace_back(powerUp);
    LevelPool::Instance().Recycle(box);
}

// Chests

void CollectibleGenerator::SetChest(Vec3 position) {
    SceneObject& chest = LevelPool::Instance().GetChest(chestsParent.Get());
    chest.SetPosition(position + Math::UP * CHEST_HEIGHT);
    SetChestIndicator(chest);
    EventManager::Call<Events::Game::ChestSpawned>();
}

void CollectibleGenerator::SetChestIndicator(SceneObject& chest) const {
    auto& indicator = LevelPool::Instance().GetChestIndicator(&IndicatorParent()).Get<Indicator>();
    indicator.Init(chest, PlayerController::Instance().Object());
}

// A collected chest has left its parent but may still be waiting for its screen, so it is counted
// separately.
int CollectibleGenerator::GetChestCount() const {
    return chestsParent->ChildCount() + chestsBeingOpened;
}

// Those that a resumed run had left lying stand in a ring round the hero.
void CollectibleGenerator::InitialChests() {
    const InGameSaveManager& saved = InGameSaveManager::Instance();
    const int initialChestNum = saved.IsValid() ? saved.GetChestCount() : 0;
    const float angleOffset = float(VRandom::Range(0, 359));
    // The same band as the gems in ScatterAroundOrigin, before the margin moves it outward.
    const float depth = (GetRadius(initialChestNum) - CLEARING) / 2;
    const float radius = CLEARING + depth + CHEST_RING_MARGIN;
    for (const Vec3& position : VGame::GetPositionsOnCircle(initialChestNum, radius, RING_SPREAD, depth, angleOffset))
        SetChest(position);
}

// A step, not a slope: 99 items get a radius of 10, and 100 get 30. Gems and restored chests share
// it.
float CollectibleGenerator::GetRadius(int count) {
    return count < 100 ? 10 : 30;
}

// Power-ups

SceneObject* CollectibleGenerator::GetPowerUp(Vec3 position) {
    // Null when the draw picks nothing or the picked type yields no object; the broken box then
    // leaves nothing.
    const auto& powerups = PowerupConfig::Get().powerups;
    const int pick = VRandom::Index(powerups);
    return pick == VRandom::NO_PICK ? nullptr : GetPowerUp(position, powerups[pick].type);
}

SceneObject* CollectibleGenerator::GetPowerUp(Vec3 position, PowerupType type) {
    SceneObject* powerUp = TakePowerUp(type, powerupsParent.Get());
    if (powerUp) powerUp->SetPosition(position);
    return powerUp;
}

// `powerUp` may be null, when there is no object to take off the list, and `value` matters only
// for coins. Each known type returns from its case, so the throw is reached only by a value
// outside the enum's cases.
void CollectibleGenerator::Activate(PowerupType type, SceneObject* powerUp, int value) {
    if (powerUp) std::erase(boxes, powerUp);
    PlayerController& player = PlayerController::Instance();
    switch (type) {
    case PowerupType::MEDKIT:
        player.IncreaseHealth(float(PowerupConfig::Get().meatHealthIncreasePercentage), medkitBase, true);
        return PlaySound("collectible-health");
    case PowerupType::MAGNET:
        MoveXpsTowardPlayer();
        VfxManager::Instance().AddMagnetCollect(player.Object());
        return PlaySound("collectible-magnet");
    case PowerupType::BOMB: Detonate(); return PlaySound("collectible-bomb");
    case PowerupType::BLUEPRINT: return PlaySound("collectible-default");
    case PowerupType::COIN_1:
    case PowerupType::COIN_2:
    case PowerupType::COIN_3: GameManager::Instance().AddCoin(value); return PlaySound("collectible-coin");
    }
    ThrowUnknown(type);
}

void CollectibleGenerator::Detonate() {
    LevelController& level = LevelController::Instance();
    // The configured damage is a multiple of the hero's attack: 3 with an attack of 20 deals 60.
    level.HitVisibleEnemies(PowerupConfig::Get().bombDamage * float(GameManager::Instance().GetPlayerAttack()), true);
    level.BreakVisibleBoxes();
    level.DestroyEnemyProjectiles();
    // A second bomb during the flash still does its damage, but does not start another flash.
    if (!bombFlash.IsRunning()) bombFlash = StartRoutine(AnimateBombFlash());
}

Routine CollectibleGenerator::AnimateBombFlash() {
    UiManager::Instance().Show<Flash>(true, false, 5);
    // Real time, so the flash ends on time even if game time is slowed or stopped.
    co_await RealSeconds(BOMB_FLASH_DURATION);
    UiManager::Instance().Hide<Flash>(true, false, 1);
}

void CollectibleGenerator::MoveXpsTowardPlayer() {
    StartRoutine(MoveXpsTowardPlayerInternal());
}

// Only so many gems are seen to fly. The others are taken off the ground a few each frame, and count as they go.
Routine CollectibleGenerator::MoveXpsTowardPlayerInternal() {
    SceneObject& player = PlayerController::Instance().Object();
    // With 1000 gems each flies with a chance of 0.4, so about 400 do; it is an average, not a
    // hard limit. Up to 400 gems, all of them fly. The max() avoids a division by zero when none
    // lie there.
    const float flyChance = MAX_FLYING_GEMS / float(std::max(xpsParent->ChildCount(), 1));
    // Remembers uses and not bare pointers, because the second loop spans several frames and a gem
    // can leave the arena in between.
    std::vector<ObjectUse> overflow;
    for (SceneObject* gem : xpsParent->Children()) {
        const bool flies = flyChance >= 1 || EngineRandom().Value() <= flyChance;
        auto& pickup = gem->Get<Collectible>();
        pickup.SetEnabled(true);
        pickup.SetTarget(player, !flies);
        if (!flies) overflow.emplace_back(*gem);
    }

    for (int done = 0; const ObjectUse& use : overflow) {
        if (SceneObject* gem = use.Get()) {
            // Passes false because the recycling follows here. If the gem's own timer was quicker,
            // this call does nothing and only the recycling is left.
            gem->Get<Collectible>().OnCollect(player, false);
            LevelPool::Instance().Recycle(*gem);
        }
        // Entries whose gem is gone count too. For 600 gems the work is spread over 12 batches of
        // 50.
        if (++done % GEMS_RECYCLED_PER_FRAME == 0) co_await NextFrame();
    }
}
