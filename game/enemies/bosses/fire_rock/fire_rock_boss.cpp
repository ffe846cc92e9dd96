/*
 * Drives the fire rock through repeated rounds of a walk, a volley of thrown rocks and several
 * fans of fireballs. The routines trigger the clips and then wait, while the clips' game events
 * call the handlers that mark, release and finish each attack. The two sides meet in throwCount
 * and isInExplode, which a routine sets before its trigger and the end events bring back down.
 * Update does the moving, by state.
 */
#include "game/enemies/bosses/fire_rock/fire_rock_boss.h"

#include "engine/animation/animator.h"
#include "game/data/events/boss_animation_events.h"
#include "game/enemies/bosses/clip_events.h"
#include "game/enemies/bosses/fire_rock/boss_fire_rock_throw_projectile.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"

#include <utility>

REGISTER_COMPONENT(FireRockBoss);

namespace {

// Seconds
constexpr float IDLE_INTERVAL = 0.5f;
constexpr float WALK_INTERVAL = 1;
constexpr float INTERVAL_BETWEEN_2_EXPLODE = 1;
constexpr float POLL_INTERVAL = 0.1f;

// From 10 units away the mark is 1 unit off after one frame and 0.1 after two.
constexpr float AIM_FOLLOW_SHARE = 0.9f; // of the way to the hero, each frame
// The rock ends its mark when it lands, so the lifespan only has to outlast the longest throw.
constexpr AimingArea::Look THROW_AREA{.scale = 5, .radius = 2.5f, .fillTime = 1.4f, .lifespan = 10};

} // namespace

void FireRockBoss::Describe(Fields& fields) {
    BossController::Describe(fields);
    fields.Bind("projectileThrowSpawnPos", projectileThrowSpawnPos);
    fields.Bind("projectileExplodeSpawnPos", projectileExplodeSpawnPos);
    fields.Action("StartDieState", this, &FireRockBoss::StartDieState);
}

void FireRockBoss::Start() {
    using namespace Events::Game;
    HearWhileFighting<FireRockBossThrowStart>(this, &FireRockBoss::OnFireRockBossThrowStart);
    HearWhileFighting<FireRockBossThrowAction>(this, &FireRockBoss::OnFireRockBossThrowAction);
    HearWhileFighting<FireRockBossThrowEnd>(this, &FireRockBoss::OnFireRockBossThrowEnd);
    HearWhileFighting<FireRockBossExplodeStart>(this, &FireRockBoss::OnFireRockBossExplodeStart);
    HearWhileFighting<FireRockBossExplodeAction>(this, &FireRockBoss::OnFireRockBossExplodeAction);
    HearWhileFighting<FireRockBossExplodeEnd>(this, &FireRockBoss::OnFireRockBossExplodeEnd);
}

void FireRockBoss::Init() {
    BossController::Init();
    // A pooled boss may still be in DIE, and Fight's loop would then not run at all.
    state = State::IDLE;
    TurnModelToViewer();
}

void FireRockBoss::ActiveBoss() {
    BossController::ActiveBoss();
    StartRoutine(Fight());
}

void FireRockBoss::OnDeathStarted() {
    // Once the boss is dead the release event is no longer heard, so no rock would take this mark
    // over and end it.
    throwAim.End();
    StartDieState();
}

void FireRockBoss::Update() {
    if (!IsFighting()) return;
    throwAim.Approach(player->Position(), AIM_FOLLOW_SHARE);
    // The boss keeps walking as it throws. For a fan it walks until the clip's start event puts it
    // in EXPLODE_IDLE.
    if (state == State::WALK || state == State::THROW || state == State::EXPLODE_WALK) Move(Speed());
}

Routine FireRockBoss::Fight() {
    co_await Seconds(IDLE_INTERVAL);
    while (state != State::DIE) {
        co_await Walk();
        co_await Throw();
        for (int fan = 1; fan <= EXPLODE_COUNT; ++fan) {
            co_await Walk();
            co_await Explode();
            // The rests after the three fans are 1, 1 and 0.5 s, the short one leading into the
            // next round.
            const float pause = fan < EXPLODE_COUNT ? INTERVAL_BETWEEN_2_EXPLODE : IDLE_INTERVAL;
            co_await Rest(pause);
        }
    }
}

Routine FireRockBoss::Walk() {
    StartWalkState();
    co_await Seconds(WALK_INTERVAL);
}

Routine FireRockBoss::Rest(float seconds) {
    StartIdleState();
    co_await Seconds(seconds);
}

Routine FireRockBoss::Throw() {
    // Set before the trigger. One trigger has to bring three end events, for each takes one off
    // the count and the wait ends at zero.
    throwCount = THROW_COUNT;
    StartThrowState();
    while (throwCount > 0) co_await Seconds(POLL_INTERVAL);
}

Routine FireRockBoss::Explode() {
    StartExplodeState();
    while (isInExplode) co_await Seconds(POLL_INTERVAL);
}

void FireRockBoss::StartIdleState() {
    Enter(State::IDLE, "Idle");
    Halt();
}

void FireRockBoss::StartExplodeState() {
    // Raised before the trigger, so the poll in Explode cannot find it down before the clip has
    // begun.
    isInExplode = true;
    Enter(State::EXPLODE_WALK, "ExplodeWalk");
}

void FireRockBoss::StartExplosionIdleState() {
    Enter(State::EXPLODE_IDLE, "ExplodeIdle");
    Halt();
}

void FireRockBoss::Enter(State next, std::string_view trigger) {
    state = next;
    animator->SetTrigger(trigger);
}

void FireRockBoss::SetThrowAimingArea() {
    throwAim = AimingArea::Show(player->Position(), THROW_AREA);
}

void FireRockBoss::OnFireRockBossThrowAction() {
    SceneObject& throwProjectile =
        ProjectileGenerator::Instance().GetEnemyProjectile(type, projectileThrowSpawnPos->Position()).Object();
    throwProjectile.SetLocalScale(THROW_BALL_SCALE);
    // The mark passes to the rock, and the empty one left behind keeps Update from dragging a mark
    // whose rock is already on its way.
    throwProjectile.Get<BossFireRockThrowProjectile>().ThrowProjectile(std::exchange(throwAim, {}));
    PlaySound("whoosh");
}

void FireRockBoss::OnFireRockBossExplodeStart() {
    StartExplosionIdleState();
    Telegraph(true);
    PlaySound("charge-up");
}

void FireRockBoss::OnFireRockBossExplodeAction() {
    // 14 balls at steps of 15 degrees make a fan of 13 * 15 = 195 degrees from the first to the
    // last.
    ProjectileGenerator::Instance().SetFireRockBossExplodeProjectiles(type, *projectileExplodeSpawnPos,
                                                                      BALL_COUNT_IN_EXPLODE, ANGLE_STEP_IN_EXPLODE);
    Telegraph(false);
    VfxManager::Instance().AddEffect("boss-rock-impact", Math::Flat(projectileExplodeSpawnPos->Position()));
    PlaySound("explosion");
}

// ProjectileGenerator hands out the fire rock's burst of shards; their set-up lives here, with their owner.
void ProjectileGenerator::SetFireRockBossExplodeProjectiles(EnemyType type, const SceneObject& spawnPosition,
                                                            int projectileNumber, float angleOffset) const {
    const Vec3 origin = spawnPosition.Position();
    const Vec3 ahead = origin + spawnPosition.Forward() * AIM_DISTANCE;
    for (int index = 0; index < projectileNumber; ++index) {
        SceneObject& ball = LevelPool::Instance().GetFireRockBossExplodeProjectile(type, &GetEnemyProjectileParent());
        // The balls share one starting point and one target ahead; the angle alone spreads them.
        SetUpEnemyShot(ball, origin).SetTarget(ahead, AngleInFan(index, projectileNumber, angleOffset));
    }
}
