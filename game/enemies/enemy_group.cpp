/*
 * Turns one request into enemies over several frames. Send takes a group from the pool, and Init
 * starts a routine that lays out the centres and gives each a routine of its own, one a frame.
 * These share `request`, `row` and the countdown `spawning`: a centre that has finished or given
 * up takes one off, and at 0 a group without enemies goes back to the pool. Centres are kept
 * relative to the reference until the moment of a spawn, so late enemies appear around the place
 * where it is by then.
 */
#include "game/enemies/enemy_group.h"

#include "engine/core/random.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"
#include "game/data/utils/v_game.h"
#include "game/enemies/enemy_controller.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/enemy_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(EnemyGroup);

namespace {

constexpr float MAX_QUEUE_WAIT_TIME = 5; // story seconds after the end of its wave
constexpr int BATCH_SIZE = 5;            // enemies that a centre spawns between two pauses
constexpr float MEMBER_RADIUS = 0.1f;    // keeps them off one point, so that they can push each other apart
constexpr float USED_WIDTH = 0.95f;      // share of a vertical arena

// Above or below the reference, anywhere across the arena.
Vec3 DrawVerticalCentre(float radius, float positionRange) {
    // The width counts from the middle to one side: 10 gives an x between -9.5 and 9.5.
    const float width = USED_WIDTH * EnvironmentManager::Instance().GetWidth();
    const float x = VRandom::Range(-width, width);
    const bool isBelow = VRandom::Range(0, 100) <= 50;
    const float distance = VRandom::Range(radius, radius + positionRange);
    return {x, 0, isBelow ? -distance : distance};
}

// A wall can leave a chaser's spot right beside the hero. It then comes from his other side.
Vec3 KeepAwayFromPlayer(Vec3 position) {
    const LevelController& level = LevelController::Instance();
    const Vec3 inside = level.GetPositionInLimitedFloor(position, false, false);
    if (!level.IsTooNearToPlayer(inside) || StoryManager::Instance().IsBossActive()) return inside;
    // Mirrors the wished spot through the hero: with him at x = 4, a spot at x = 10 becomes -2.
    // The floor limits that one too.
    return level.GetPositionInLimitedFloor(2.0f * PlayerController::Instance().Position() - position, false, false);
}

} // namespace

EnemyGroup& EnemyGroup::Send(Request request) {
    auto& group = LevelPool::Instance().GetEnemyGroup(&LevelController::Instance().EnemiesParent()).Get<EnemyGroup>();
    group.Init(std::move(request));
    return group;
}

void EnemyGroup::Init(Request newRequest) {
    request = std::move(newRequest);
    // Found before the routine starts, which reads `row` without a check. A type that has no row
    // spawns nothing.
    row = EnemyManager::GetEnemyConfig(request.enemyType);
    if (row) StartRoutine(InitInternal());
}

void EnemyGroup::CheckToBeRecycled() {
    if (Object().ChildCount() == 0) LevelPool::Instance().Recycle(Object());
}

Routine EnemyGroup::InitInternal() {
    std::vector<Vec3> centres = LayOutCentres();
    VRandom::Shuffle(centres);
    // Set before the first centre starts. A small centre can end within StartRoutine, and a count
    // of those started so far would then reach 0 and recycle the group with other centres still to
    // come.
    spawning = int(centres.size());
    for (const Vec3& centre : centres) {
        StartRoutine(GenerateEnemyOnAScatteredCircle(centre));
        co_await NextFrame();
    }
}

std::vector<Vec3> EnemyGroup::LayOutCentres() const {
    if (!StoryManager::Instance().IsVertical()) {
        return VGame::GetPositionsOnCircle(request.groupCount, request.radius, request.angleRange,
                                           request.positionRange, request.angleOffset);
    }
    std::vector<Vec3> centres;
    while (std::ssize(centres) < request.groupCount)
        centres.push_back(DrawVerticalCentre(request.radius, request.positionRange));
    return centres;
}

Routine EnemyGroup::GenerateEnemyOnAScatteredCircle(Vec3 centre) {
    // A centre that starts at story second 60 with a wave of 30 waits at the cap until 95. The
    // deadline is tested only while the cap blocks it.
    const float deadline = StoryManager::Instance().GetCurrentTime() + request.waveDuration + MAX_QUEUE_WAIT_TIME;
    if (row->isBoss) {
        const Vec3 position = GetSpawnPosition(centre, Vec3(0));
        EventManager::Call<Events::Game::BossAppeared>();
        LevelController::Instance().InitializeWall(position);
    }

    const std::vector<Vec3> offsets = VGame::GetPositionsOnCircle(request.inGroupCount, MEMBER_RADIUS, 0, 0, 0);
    // Bosses, mini-bosses and enemies that do not chase the hero spawn even when the arena is
    // full.
    const bool obeysCap = !row->isBoss && !row->isMiniBoss && row->moveTowardPlayer;
    const Wait pause = Seconds(EngineRandom().Range(0.1f, 0.3f));
    int spawned = 0;
    for (const Vec3& offset : offsets) {
        while (obeysCap && !LevelController::Instance().CanAddEnemy()) {
            if (StoryManager::Instance().GetCurrentTime() > deadline) {
                SpawningEnded();
                co_return;
            }
            co_await pause;
        }
        Spawn(GetSpawnPosition(centre, offset));
        // Twelve enemies come as 5, 5 and 2, with a pause after the fifth and the tenth.
        if (++spawned % BATCH_SIZE == 0) co_await pause;
    }
    SpawningEnded();
}

// A group whose enemies have all gone, or never came, has no death left to recycle it.
void EnemyGroup::SpawningEnded() {
    if (--spawning == 0) CheckToBeRecycled();
}

Vec3 EnemyGroup::GetSpawnPosition(Vec3 centre, Vec3 offset) const {
    Vec3 reference = request.referencePositionGetter();
    if (row->isBoss) return LevelController::Instance().GetPositionInLimitedFloor(reference + centre, false, true);

    // Vertical centres are already spread across the whole arena. Adding the hero's x would push
    // some of them past its side.
    if (StoryManager::Instance().IsVertical()) reference.x = 0;
    const Vec3 position = reference + centre + offset;
    return row->moveTowardPlayer ? KeepAwayFromPlayer(position) : position;
}

void EnemyGroup::Spawn(Vec3 position) {
    SceneObject& object = LevelPool::Instance().GetEnemy(request.enemyType, &Object());
    // The place comes before Init, because an enemy with a fixed heading takes its aim while it
    // spawns.
    object.SetPosition(position);
    LevelController::SetColliderPosition(object, object.LocalScale().y);

    auto& enemy = object.Get<EnemyController>();
    enemy.SetEnemyGroup(*this);
    LevelController::Instance().AddEnemyToList(enemy);
    enemy.Init(request.overrideXpStrategy);
    if (row->isBoss) ProjectileGenerator::Instance().SetBoss(object);
}
