/*
 * Leads the queens through a fixed round of walking, shooting and calling children, with an idle
 * pause before each. Fight changes the state on timers, and PhysicsStep turns it into animator
 * flags and movement while she lives. The shots and the children come from routines that Fight
 * starts beside itself and that stop once they find the state changed. The second queen brings her
 * own settings and her own Shoot, which places single shots around a circle instead of whole
 * rings.
 */
#include "game/enemies/bosses/queen/queen_boss.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "game/data/utils/v_game.h"
#include "game/enemies/enemy_group.h"
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(QueenBoss);
REGISTER_COMPONENT(QueenBoss2);

namespace {

constexpr float SHOOT_CLIP_LENGTH = 0.833f; // seconds
// A quarter of the shoot clip: 0.833 / 4 = 0.20825.
constexpr float SHOOT_DELAY = 0.20825f;     // seconds
constexpr float CALL_DELAY = 1;             // seconds
constexpr float WARNING_LEAD = 0.5f;        // seconds before she stops to fire

} // namespace

void QueenBoss::Describe(Fields& fields) {
    BossController::Describe(fields);
    fields.Bind("projectileSpawnPos", projectileSpawnPos);
    fields("childType", childType);
    fields("enemyCount", enemyCount);
    fields("spawnEnemyInterval", spawnEnemyInterval);
    DescribeShape(fields);
    // The shots are spaced by this, and the second queen also divides by it.
    fields.Check(shootingInterval > 0, "the shooting interval must be positive");
}

void QueenBoss::DescribeShape(Fields& fields) {
    fields("projectileCount", projectileCount);
    fields("spawnDistance", spawnDistance);
    fields("shootingInterval", shootingInterval);
}

// The second queen has her timings as settings of her own.
void QueenBoss2::DescribeShape(Fields& fields) {
    fields("enemySpawnDistance", spawnDistance);
    fields("spawnProjectileInterval", shootingInterval);
    fields("idleDuration", idleDuration);
    fields("walkingDuration", walkingDuration);
    fields("projectileAttackDuration", projectileAttackDuration);
    fields("enemyAttackDuration", enemyAttackDuration);
}

void QueenBoss::Init() {
    BossController::Init();
    // PhysicsStep acts on the state whenever she is alive, so IDLE also holds her still through
    // the sign-in.
    state = State::IDLE;
    Object().SetEulerAngles({0, 180, 0});
}

void QueenBoss::ActiveBoss() {
    BossController::ActiveBoss();
    StartRoutine(Fight());
}

void QueenBoss::PhysicsStep() {
    if (!IsAlive()) return;
    // ATTACK sets its own pace below; without this it would carry over into the next state.
    ResetAnimationSpeed();
    switch (state) {
    case State::IDLE:
        // The other states only raise a flag, so the idle pause between them is what lowers it
        // again.
        for (const char* flag : {"Walk", "Shoot", "SpawnEnemy"}) animator->SetBool(flag, false);
        SetWalkingSpeed(0);
        Halt();
        break;
    case State::WALKING:
        // IDLE has put her walking speed at 0, so it is restored before she moves.
        SetWalkingSpeed(SpeedBase());
        Chase();
        LookAtPlayer();
        animator->SetBool("Walk", true);
        break;
    case State::ATTACK:
        animator->SetBool("Shoot", true);
        generateInterval = shootingInterval;
        SetAnimationSpeed(SHOOT_CLIP_LENGTH);
        break;
    case State::SPAWN_ENEMY: animator->SetBool("SpawnEnemy", true); break;
    }
}

Routine QueenBoss::Fight() {
    while (true) {
        state = State::IDLE;
        co_await Seconds(idleDuration);
        state = State::WALKING;
        // The lead comes out of the walk: 3 s become 2.5 s plain and 0.5 s with the warning, which
        // then stays on through the idle pause until WindUpAndShoot hides it.
        co_await Seconds(walkingDuration - WARNING_LEAD);
        Telegraph(true);
        PlaySound("charge-up");
        co_await Seconds(WARNING_LEAD);

        state = State::IDLE;
        co_await Seconds(idleDuration);
        state = State::ATTACK;
        StartRoutine(WindUpAndShoot());
        co_await Seconds(projectileAttackDuration);

        state = State::IDLE;
        co_await Seconds(idleDuration);
        state = State::SPAWN_ENEMY;
        StartRoutine(CallChildren());
        // CALL_DELAY is added because CallChildren spends it first. With 5 s and a group every 2
        // s, groups come 0, 2 and 4 s after that delay.
        co_await Seconds(enemyAttackDuration + CALL_DELAY);
    }
}

Routine QueenBoss::WindUpAndShoot() {
    co_await Seconds(SHOOT_DELAY);
    Telegraph(false);
    co_await Shoot();
}

Routine QueenBoss::Shoot() {
    while (state == State::ATTACK) {
        ProjectileGenerator::Instance().GetQueenProjectiles(type, projectileSpawnPos->Position(), projectileCount,
                                                            SHOT_DISTANCE);
        PlaySound("spit");
        co_await Seconds(shootingInterval);
    }
}

Routine QueenBoss2::Shoot() {
    int left = Math::TruncateToInt(projectileAttackDuration / shootingInterval);
    const std::vector<Vec3> offsets = VGame::GetPositionsOnCircle(left, SHOT_DISTANCE, 0, 0, 0);
    while (state == State::ATTACK && left > 0) {
        const Vec3 centre = projectileSpawnPos->Position();
        // Counts down from the last place: 3 s at an interval of 0.25 s give 12 shots, from index
        // 11 to 0.
        ProjectileGenerator::Instance().GetQueenProjectiles2(type, centre + offsets[--left], centre);
        PlaySound("pop");
        co_await Seconds(shootingInterval);
    }
}

Routine QueenBoss::CallChildren() {
    PlaySound("screech");
    co_await Seconds(CALL_DELAY);
    while (state == State::SPAWN_ENEMY) {
        // The getter lets her position be read when it is asked for, not when the group is
        // ordered.
        EnemyGroup::Send({
            .enemyType = childType,
            .groupCount = enemyCount,
            .radius = spawnDistance,
            .referencePositionGetter = [queen = Ref(Object())] { return queen->Position(); },
        });
        PlaySound("splat");
        co_await Seconds(spawnEnemyInterval);
    }
}

// ProjectileGenerator hands out the queen's rings of shots; their set-up lives here, with their owner.
void ProjectileGenerator::GetQueenProjectiles(EnemyType type, Vec3 centre, int projectilesCount,
                                              float distanceFromBoss) const {
    // A new random turn for each ring, so the gaps between shots do not stay in one place.
    const auto angle = float(EngineRandom().Range(0, 360));
    for (const Vec3& offset : VGame::GetPositionsOnCircle(projectilesCount, distanceFromBoss, 0, 0, angle))
        GetQueenProjectiles2(type, centre + offset, centre);
}

void ProjectileGenerator::GetQueenProjectiles2(EnemyType type, Vec3 start, Vec3 refPos) const {
    // SetAngle gets a point here, AIM_DISTANCE from refPos in the direction of start, so the shot
    // flies outward. The two points must differ, or there is no direction to take.
    GetEnemyProjectile(type, start).SetAngle(refPos + Math::Normalized(start - refPos) * AIM_DISTANCE);
}
