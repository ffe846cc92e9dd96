/*
 * Looks after what fills the arena in a run: the enemies in their groups, shots, walls and boxes.
 * Spawned enemies are entered in a list that RemoveOldEnemies walks for as long as the run lasts,
 * while blows to the crowd walk the scene's children instead. Long work is spread over frames by
 * routines, so objects may be recycled and reused between two steps; ObjectUse tells whether one
 * is still in the same use. OnGameInit starts a run with an empty list, and OnGameEnd returns
 * everything to LevelPool and stops the routines.
 */
#include "game/run/level/level_controller.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/tweens/tween.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/data/events/game_state_events.h"
#include "game/enemies/bosses/wall/boss_wall.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/enemy_group.h"
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/effects/damage_text_generator.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/skills/projectiles/projectile_generator.h"

#include <optional>
#include <ranges>

REGISTER_COMPONENT(LevelController);

namespace {

constexpr int FRAME_BUDGET = 10;               // hits, or recycled groups
constexpr float START_FIRING_DELAY = 0.25f;    // seconds
constexpr double OLD_ENEMY_TIME_BUDGET = 1e-3; // real seconds a frame
constexpr int OLD_ENEMY_CLOCK_STRIDE = 32;     // enemies looked at, and kept, to a reading of the clock
constexpr float OLD_ENEMY_INTERVAL = 0.1f;     // seconds of game time

// The children as they are now, for a walk during which they may be recycled and even used again.
std::vector<ObjectUse> UsesOfChildren(const SceneObject& parent) {
    std::vector<ObjectUse> uses;
    for (SceneObject* child : parent.Children()) uses.emplace_back(*child);
    return uses;
}

std::vector<ObjectUse> UsesOfGrandchildren(const SceneObject& parent) {
    std::vector<ObjectUse> uses;
    // The enemies hang one level below their groups, so the groups' children are gathered into one
    // list.
    for (const SceneObject* child : parent.Children()) std::ranges::move(UsesOfChildren(*child), back_inserter(uses));
    return uses;
}

void ForEachLastFirst(const std::vector<ObjectUse>& uses, const auto& action) {
    for (const ObjectUse& use : std::views::reverse(uses)) {
        // An action may recycle objects further down the list, so each use is looked up just
        // before its turn.
        if (SceneObject* object = use.Get()) action(*object);
    }
}

bool IsOnScreen(const SceneObject& object) {
    return CameraManager::Instance().IsVisibleInScreen(ScreenSizeType::VISIBLE_ENEMY, object.Position());
}

bool IsOrdinary(const EnemyController& enemy) {
    return !enemy.IsBoss() && !enemy.IsMiniBoss();
}

// `screen` is the rectangle on screen, taken at the first question that needs it: in a walk over the crowd only a
// recycling or a wait may move it, and the walk then forgets it.
bool IsLeftBehind(const EnemyController& enemy, std::optional<CameraManager::Area>& screen) {
    const float age = StoryManager::Instance().GetCurrentTime() - enemy.GetGenerationTime();
    // The cheap age test comes first and spares most questions about the screen. In this negated
    // form an age of NaN also counts as not old.
    if (!(age >= LevelController::OLD_ENEMY_KILL_TIME) || !IsOrdinary(enemy)) return false;
    if (!screen) screen = CameraManager::Instance().VisibleArea(ScreenSizeType::VISIBLE_ENEMY);
    return !screen->Contains(enemy.Object().Position());
}

} // namespace

// One blow to a crowd, and whom it reaches.
struct LevelController::Sweep {
    float hitPower;
    bool isBomb;
    bool visibleOnly;
    bool aroundPlayer;
    // The center and the radius matter only with aroundPlayer.
    Vec3 center;
    float radius;

    bool Reaches(const EnemyController& enemy) const {
        const SceneObject& object = enemy.Object();
        if (!object.IsActiveInHierarchy() || (visibleOnly && !IsOnScreen(object))) return false;
        // Bosses and mini-bosses are spared by a blow around the hero, but not by one without that
        // limit. An enemy exactly at the radius is out of reach.
        return !aroundPlayer || (IsOrdinary(enemy) && glm::distance(object.Position(), center) < radius);
    }
};

void LevelController::Describe(Fields& fields) {
    fields.Bind("enemies", enemiesParent);
    fields.Bind("walls", wallsParent);
    fields.Bind("xps", xpsParent);
    fields.Bind("enemyProjectiles", enemyProjectilesParent);
}

void LevelController::Start() {
    EventManager::AddListener<Events::GameState::GameInit>(this, &LevelController::OnGameInit);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &LevelController::OnGameEnd);
    // The scene can also restart in mid-run, as for a cloud save.
    EventManager::AddListener<Events::Core::End>(this, &LevelController::OnGameEnd);
}

void LevelController::OnGameInit() {
    // The weapons hang under the hero, so his object must exist before the run starts.
    weaponsParent = PlayerController::Instance().Object().Child("Weapons");
    enemies.clear();
    lastEnemyId = 0;
    // A run restored from a save fires at once; a new one waits a quarter of a second.
    startFiringDelay = InGameSaveManager::Instance().IsValid() ? 0 : START_FIRING_DELAY;
    const EnvironmentManager& arena = EnvironmentManager::Instance();
    // One finite side is enough to make the level count as limited.
    levelSizeInfinite = std::isinf(arena.GetWidth()) && std::isinf(arena.GetHeight());
    // Without this, a second start would leave two walks over the old enemies running.
    StopAllRoutines();
    StartRoutine(RemoveOldEnemies());
}

void LevelController::OnGameEnd() {
    RecycleAllChildren(*enemyProjectilesParent);
    SceneObject& heroShots = ProjectileGenerator::Instance().Object();
    for (const SceneObject* shot : heroShots.Children()) Tween::KillAll(*shot); // or a flight would end in the pool
    RecycleAllChildren(heroShots);
    RecycleAllChildren(DamageTextGenerator::Instance().Object());
    // Members go before their groups, because once a group has left the parent they can no longer
    // be found through it. The walls follow the same order.
    RecycleAllChildrenOfChildren(*enemiesParent);
    RecycleAllChildren(*enemiesParent);
    RecycleAllChildrenOfChildren(*wallsParent);
    RecycleAllChildren(*wallsParent);
    // A blow still waiting for its next frame ends here, too, and does not reach into the next
    // run.
    StopAllRoutines();
    // The list holds plain pointers, which must not outlast the run's enemies.
    enemies.clear();
    bossWall = nullptr;
}

void LevelController::Revive() {
    // The story resumes before the hero is revived.
    StoryManager::Instance().Resume();
    PlayerController::Instance().Revive();
}

void LevelController::AddEnemyToList(EnemyController& enemy) {
    // Ids rise from 0 within a run and are not given out again when an enemy leaves.
    enemy.idInEnemyList = lastEnemyId++;
    enemies.push_back(&enemy);
}

void LevelController::RemoveEnemyFromList(const EnemyController& enemy) {
    // Later enemies move down a place and keep their order, which RemoveOldEnemies relies on.
    // Removing an enemy that is not listed does nothing.
    std::erase(enemies, &enemy);
}

bool LevelController::IsTooNearToPlayer(Vec3 position) const {
    return glm::distance(position, PlayerController::Instance().Position()) < ALLOWED_ENEMY_SPAWN_DISTANCE_TO_PLAYER;
}

void LevelController::HitEnemies(bool visible, float hitPower, bool isBomb, bool aroundPlayer, float radius) {
    // The hero's position is taken now, so the circle stays where he stood when the blow began,
    // even if he walks on while it spreads over the frames.
    StartRoutine(
        HitGradually({hitPower, isBomb, visible, aroundPlayer, PlayerController::Instance().Position(), radius}));
}

void LevelController::KillEnemiesAroundPlayer(float radius) {
    HitEnemies(true, EnemyController::KILL, false, true, radius);
}

Routine LevelController::HitGradually(Sweep sweep) {
    // Both lists are taken before the first wait. Groups and enemies that appear while the blow is
    // under way are therefore not hit or recycled by it.
    const std::vector<ObjectUse> groups = UsesOfChildren(*enemiesParent);
    const std::vector<ObjectUse> targets = UsesOfGrandchildren(*enemiesParent);
    int hits = 0;
    for (const ObjectUse& target : targets) {
        // An enemy that was recycled during a wait is passed over, even if its object is already
        // in use again.
        auto* enemy = target ? target.Get()->Find<EnemyController>() : nullptr;
        if (!enemy || !sweep.Reaches(*enemy)) continue;
        enemy->Hit(sweep.hitPower, 0, Vec3(0), sweep.isBomb);
        // Only hits count toward the budget: among 25 enemies reached, the routine waits after the
        // 10th and the 20th.
        if (++hits % FRAME_BUDGET == 0) co_await NextFrame();
    }
    co_await NextFrame();
    co_await RecycleEmptiedGroups(groups);
}

Routine LevelController::RecycleEmptiedGroups(std::vector<ObjectUse> groups) {
    for (int done = 1; !groups.empty(); ++done, groups.pop_back()) {
        // The reference survives the waits because the routine owns the list and drops this entry
        // only at the end of the turn.
        const ObjectUse& group = groups.back();
        while (group && group.Get()->ChildCount() > 0) co_await NextFrame();
        // Most groups recycle themselves as they empty, and may be in use again by now.
        if (group) LevelPool::Instance().Recycle(*group.Get());
        if (done % FRAME_BUDGET == 0) co_await NextFrame();
    }
}

Routine LevelController::RemoveOldEnemies() {
    while (true) {
        double sliceStart = Time::Real();
        std::optional<CameraManager::Area> screen;
        int looked = 0;
        // An index is used because the list can grow or shrink during a wait, which would
        // invalidate an iterator. The size is read anew for each enemy.
        for (size_t index = 0; index < enemies.size();) {
            EnemyController& enemy = *enemies[index];
            const bool recycled = IsLeftBehind(enemy, screen);
            if (recycled) {
                // The index stays where it is, so LeaveBehind has to take the enemy off the list;
                // the next one then moves into this place.
                enemy.LeaveBehind();
                screen.reset();
            } else {
                ++index;
            }
            // A look costs less than reading the clock, a recycling more.
            if (!recycled && ++looked % OLD_ENEMY_CLOCK_STRIDE != 0) continue;
            // Within the millisecond the walk goes on in the same frame. The clock is read after
            // each recycling, or after 32 enemies that were kept.
            if (Time::Real() - sliceStart < OLD_ENEMY_TIME_BUDGET) continue;
            co_await NextFrame();
            screen.reset();
            sliceStart = Time::Real();
        }
        // This wait also gives up the frame when the list is empty; without it the outer loop
        // would never yield.
        co_await Seconds(OLD_ENEMY_INTERVAL);
    }
}

void LevelController::RecycleAllEnemiesForBoss() {
    // The groups hear of the boss before their members are struck. The blow has no limit of sight
    // or distance, so its radius of 0 is ignored.
    for (const SceneObject* group : enemiesParent->Children()) group->Get<EnemyGroup>().OnBossAppear();
    HitEnemies(false, EnemyController::KILL, false, false, 0);
}

void LevelController::CheatKillAllEnemies() {
    // Strikes everyone within this call instead of in batches, and does not skip inactive enemies
    // as a sweep does.
    ForEachLastFirst(UsesOfGrandchildren(*enemiesParent), [](SceneObject& enemy) {
        enemy.Get<EnemyController>().Hit(EnemyController::KILL, 0, Vec3(0), false);
    });
}

void LevelController::DestroyEnemyProjectiles() {
    ForEachLastFirst(UsesOfChildren(*enemyProjectilesParent), [](SceneObject& object) {
        // The shots take a deadly hit here, whereas RecycleEnemyProjectiles puts them back without
        // one. Children without this controller are left alone.
        if (auto* shot = object.Find<EnemyProjectileController>()) shot->Hit(EnemyController::KILL);
    });
}

void LevelController::RecycleEnemyProjectiles() {
    RecycleAllChildren(*enemyProjectilesParent);
}

void LevelController::BreakVisibleBoxes() {
    CollectibleGenerator& generator = CollectibleGenerator::Instance();
    const std::vector<Ref<SceneObject>> boxes = generator.GetBoxes(); // breaking one changes the list
    for (const Ref<SceneObject>& box : std::views::reverse(boxes)) {
        // The reference is tested first, since breaking an earlier box may have cleared it.
        if (box && box->IsActiveInHierarchy() && box->HasTag("PowerUp") && IsOnScreen(*box))
            generator.OnBoxDestroyed(*box);
    }
}

void LevelController::RecycleAllChildren(SceneObject& parent) {
    VSceneObject::RecycleAllChildren(parent, LevelPool::Instance(), true);
}

void LevelController::RecycleAllChildrenOfChildren(SceneObject& parent) {
    ForEachLastFirst(UsesOfGrandchildren(parent), [](SceneObject& object) {
        // An object that the pool cannot take back is reported and destroyed, so the parent is
        // emptied either way.
        if (object.Find<ReusableObject>()) return LevelPool::Instance().Recycle(object);
        VDebug::LogError("Trying to recycle non-reusable object " + object.Name());
        VSceneObject::DestroySafe(&object);
    });
}

void LevelController::InitializeWall(Vec3 position) {
    // The wall is kept here until OnGameEnd, and GetBossWall gives null while there is none.
    bossWall = LevelPool::Instance().GetBossWall(wallsParent.Get());
    bossWall->Get<BossWall>().InitializeWall(BossWall::Type::SQUARE, position);
}

BossWall* LevelController::GetBossWall() const {
    return bossWall ? bossWall->Find<BossWall>() : nullptr;
}

void LevelController::ActiveSword(WeaponType type, bool active) {
    // Both sword models share one mount, whichever type is asked for. At most one of them is
    // shown; with another type, or with `active` false, both are hidden.
    const SceneObject& mount = PlayerController::Instance().GetParent(WeaponType::LIGHT_SWORD);
    mount.Child("LightSword").SetActive(active && type == WeaponType::LIGHT_SWORD);
    mount.Child("EvoLightSword").SetActive(active && type == WeaponType::EVO_LIGHT_SWORD);
}

Vec3 LevelController::GetPositionInLimitedFloor(Vec3 position, bool isCamera, bool isBoss) const {
    const EnvironmentManager& arena = EnvironmentManager::Instance();
    // The y of the limits bounds the z of the position; height is left as it is.
    const Vec2 limits = isCamera ? arena.GetCameraMovementRange() : arena.GetFloorSize();
    const auto confine = [isBoss](float value, float limit) {
        // With a limit of 10, a place of 12 becomes 10, but a boss is put at 0 on that axis. On an
        // endless axis both keep their place.
        return isBoss && !std::isinf(limit) ? 0 : GetNewValue(value, std::abs(limit));
    };
    return {confine(position.x, limits.x), position.y, confine(position.z, limits.y)};
}

float LevelController::GetNewValue(float value, float limitation) {
    return Math::Clamp(value, -limitation, limitation);
}

Vec3 LevelController::GetVelocityInLimitedFloor(Vec3 position, Vec3 velocity) const {
    const Vec2 limits = EnvironmentManager::Instance().GetFloorSize();
    const auto restrain = [](float speed, float place, float limit) {
        // Only movement further outward is stopped. With a limit of 10 and a place of 11, a speed
        // of 3 becomes 0, while -3 stays and leads back inside.
        return std::abs(place) > std::abs(limit) && speed * place > 0 ? 0 : speed;
    };
    return {restrain(velocity.x, position.x, limits.x), velocity.y, restrain(velocity.z, position.z, limits.y)};
}

void LevelController::SetColliderPosition(SceneObject& object, float yScale) {
    auto* sphere = object.Find<SphereCollider>();
    // Cancels the object's height so that the sphere's center lies at ground level. At height 2
    // with a vertical scale of 0.5 the local center is -4, which the scale turns into -2. A scale
    // of 0 leaves the collider unchanged.
    if (sphere && yScale != 0) sphere->center.y = -object.Position().y / yScale;
}
