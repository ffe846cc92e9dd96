/*
 * Runs a turtle through a fixed cycle of walking, slamming and rolling, with a rest after each.
 * The Fight routine only sets `state` and waits; PhysicsStep acts on that state at each step,
 * setting speed, heading and animator flags. Two moments come from the animation clips instead:
 * Slam raises the rocks, and StartRolling turns the wind-up into the real roll. The rocks of a
 * line are laid by a routine of their own, so the turtle's cycle goes on meanwhile.
 */
#include "game/enemies/bosses/turtle_ball/turtle_ball_boss.h"

#include "engine/animation/animator.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/bosses/wall/boss_wall.h"
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(TurtleBallBoss);
REGISTER_COMPONENT(TurtleBallBoss2);

namespace {

// Seconds
constexpr float SLAM_DURATION = 1.5f;
constexpr float ROCK_INTERVAL = 0.05f;
constexpr float STEERING_LAG = 0.4f;
constexpr float HALF_TURN_DURATION = 0.8f;

constexpr float ROLLING_SPEED_FACTOR = 2;
constexpr int MAX_ROCKS = 2000; // in a line

float GetSlamDuration(int slamNum) {
    return float(slamNum) * SLAM_DURATION;
}

} // namespace

void TurtleBallBoss::Describe(Fields& fields) {
    BossController::Describe(fields);
    fields.Bind("projectileSpawnPos", projectileSpawnPos);
    fields.Bind("rolledInBoss", rolledInBoss);
    fields.Bind("rolledOutBoss", rolledOutBoss);
    fields("slamNum", slamNum);
    fields("RollingDuration", rollingDuration);
    fields("walkingDuration", walkingDuration);
    fields("idleDuration", idleDuration);
    fields("offset", offset);
    fields("animOffset", animOffset);
}

void TurtleBallBoss::Init() {
    BossController::Init();
    state = State::IDLE;
    currentVelocity = Vec3(0);
    TurnModelToViewer();
    ActiveRolledModel(false);
}

void TurtleBallBoss::ActiveBoss() {
    BossController::ActiveBoss();
    StartRoutine(Fight());
}

void TurtleBallBoss::OnDeathStarted() {
    BossController::OnDeathStarted();
    Tween::KillAll(*rolledInBoss);
}

void TurtleBallBoss::PhysicsStep() {
    if (!IsAlive()) return;
    // Comes before the switch, because the chase and the roll below move at the speed set here.
    SetWalkingSpeed(state == State::WALKING || state == State::ROLLING ? SpeedBase() : 0);
    switch (state) {
    case State::IDLE:
        // The only place where these flags are cleared. Each phase therefore has to be followed by
        // a rest that lasts at least one physics step, or its clip would stay switched on in the
        // next phase.
        for (const char* flag : {"Walk", "Roll", "Slam"}) animator->SetBool(flag, false);
        // Only StartRolling sets a push, so touching the turtle while it walks or slams hurts the
        // hero without throwing him back.
        currentKnockBack = 0;
        Halt();
        break;
    case State::WALKING:
        LookAtPlayer();
        Chase();
        animator->SetBool("Walk", true);
        break;
    case State::SLAMMING:
        LookAtPlayer();
        animator->SetBool("Slam", true);
        Halt();
        break;
    // Nothing here moves on to ROLLING; the clip that this flag starts does so through
    // StartRolling.
    case State::START_ROLLING: animator->SetBool("Roll", true); break;
    case State::ROLLING: Roll(); break;
    }
}

void TurtleBallBoss::OnTriggerEnter(Collider& other) {
    if (!IsFighting()) return;
    const SceneObject& met = other.Object();
    if (met.HasTag("Player")) player->Hit(Attack(), currentKnockBack, Object().Position());
    if (met.HasTag("Wall")) {
        // A heading of (1, 0, 0) against a wall that faces (-1, 0, 0) becomes (-1, 0, 0). The
        // wall's forward has to be a unit vector for this. Roll then bends the new heading back
        // toward the hero bit by bit. A reflection in any other state has no effect, since
        // StartRolling sets the vector anew.
        rollingVector = glm::reflect(rollingVector, met.Forward());
        if (state == State::ROLLING) PlaySound("thud");
    }
}

Routine TurtleBallBoss::Fight() {
    co_await Rest();
    while (true) {
        state = State::WALKING;
        co_await Seconds(walkingDuration);
        co_await Rest();

        state = State::SLAMMING;
        Telegraph(true);
        // Three slams of 1.5 seconds keep the state for 4.5 seconds. The rocks themselves wait for
        // the clip to call Slam.
        co_await Seconds(GetSlamDuration(slamNum));
        Telegraph(false);
        co_await Rest();

        state = State::START_ROLLING;
        PlaySound("charge-up");
        // Counted from the wind-up, so the time until the clip calls StartRolling is taken off the
        // roll.
        co_await Seconds(rollingDuration);
        SetRolledBossModel(false);
        co_await Rest();
    }
}

Routine TurtleBallBoss::Rest() {
    state = State::IDLE;
    co_await Seconds(idleDuration);
}

void TurtleBallBoss::LookAtPlayer() {
    GetModelTransform().SetForward(GetDirectionTowardPlayer());
}

void TurtleBallBoss::StartRolling() {
    // The roll sets out the way the model faces, and only afterwards steers toward the hero.
    rollingVector = GetModelTransform().Forward();
    state = State::ROLLING;
    SetRolledBossModel(true);
    currentKnockBack = Config().knockBackForce;
    PlaySound("whoosh");
}

void TurtleBallBoss::SetAnimationOffsetPos(float direction) {
    Object().SetPosition(Object().Position() + GetModelTransform().Forward() * animOffset * direction);
}

void TurtleBallBoss::Roll() {
    // `currentVelocity` carries the smoothing from one step to the next and must not be touched in
    // between. Smoothing between two directions shortens the vector, so it is normalised to keep
    // the roll at full speed in a turn. The fixed step is right only because PhysicsStep is the
    // caller.
    rollingVector = Math::Normalized(Math::SmoothDamp(rollingVector, GetDirectionTowardPlayer(), currentVelocity,
                                                      STEERING_LAG + offset, Time::FIXED_STEP));
    movementDirection = rollingVector;
    body->velocity = rollingVector * Speed() * ROLLING_SPEED_FACTOR;
    TurnModelToward(rollingVector);
}

void TurtleBallBoss::ActiveRolledModel(bool rolled) {
    rolledInBoss->SetActive(rolled);
    rolledOutBoss->SetActive(!rolled);
}

void TurtleBallBoss::SetRolledBossModel(bool rolled) {
    ActiveRolledModel(rolled);
    // Each change of model starts the spin from the same pose, not from wherever the last one
    // stopped.
    rolledInBoss->SetLocalRotation(Math::NO_ROTATION);
    ProjectileGenerator::SetRotation(*rolledInBoss, HALF_TURN_DURATION, Math::RIGHT);
    animator->Play("RollOut");
}

void TurtleBallBoss::Slam(Component& relay) {
    VfxManager::Instance().AddEffect("boss-slam", projectileSpawnPos->Position());
    PlaySound("stomp");
    SetSlam(relay);
}

// On the relay, the line runs on while the turtle dies.
void TurtleBallBoss::SetSlam(Component& relay) {
    relay.StartRoutine(SetRocks({.angle = 0, .spacing = 1.6f, .zigzag = 1.6f}));
}

Routine TurtleBallBoss::SetRocks(RockLine line) {
    const Vec3 start = projectileSpawnPos->Position();
    // Start and direction are taken once, so the line stays straight even though the turtle keeps
    // turning toward the hero while it grows.
    const Vec3 direction = Math::AngleAxis(line.angle, Math::UP) * GetModelTransform().Forward();
    // The line normally ends at the edge of the area; the count is a limit for one that would
    // never get there, as with a spacing of 0.
    for (int rock = 0; rock < MAX_ROCKS; ++rock) {
        const Vec3 position = line.GetRockPos(rock, start, direction);
        if (!CheckRockInArea(position)) break;
        ProjectileGenerator::Instance().GetEnemyProjectile(type, position);
        // At a spacing of 1.6 the line runs at 1.6 / 0.05 = 32 units a second, and at 3.7 at 74.
        co_await Seconds(ROCK_INTERVAL);
    }
}

Vec3 TurtleBallBoss::RockLine::GetRockPos(int num, Vec3 refPos, Vec3 direction) const {
    const Vec3 aside = glm::cross(direction, Math::UP) * zigzag;
    // With spacing and zigzag at 1.6 and a heading of +z, `aside` is (-1.6, 0, 0). Rock 0 lies at
    // x +1.6, z +1.6 from the start, rock 1 at x -1.6, z +3.2. Counting from num + 1 keeps the
    // first rock off the start itself.
    return refPos + direction * float(num + 1) * spacing + (num % 2 == 0 ? -aside : aside);
}

bool TurtleBallBoss::CheckRockInArea(Vec3 position) const {
    // Measured from where the boss began, not from where it is now, so the area stays fixed while
    // the turtle roams. Height is ignored.
    const Vec3 distance = glm::abs(position - bossStartPos);
    return distance.x < BossWall::WIDTH / 2 && distance.z < BossWall::HEIGHT / 2;
}

void TurtleBallBoss2::Describe(Fields& fields) {
    TurtleBallBoss::Describe(fields);
    fields("projectileAngle", projectileAngle);
}

void TurtleBallBoss2::SetSlam(Component& /*relay*/) {
    // With an angle of 35 the lines leave at 0, 35 and -35 degrees from the model's heading, all
    // from the same point. A zigzag of 0 keeps each of them straight.
    for (const float angle : {0.0f, projectileAngle, -projectileAngle})
        StartRoutine(SetRocks({.angle = angle, .spacing = 3.7f, .zigzag = 0}));
}
