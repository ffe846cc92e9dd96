/*
 * Drives a ball through an endless round of rest, choice of goal, leap and landing.
 * SetNewBallMovement starts each leap and then waits on isJumping, which Leap sets and Land clears
 * when the vertical tweens finish. GetNewPosition prefers a target, then a random point, then a
 * step toward the hero. Heights are measured from RestingHeight, the ball's radius at its present
 * size, so that it rests on the ground.
 */
#include "game/skills/weapons/spiky_ball/spiky_ball_projectile.h"

#include "engine/assets/fields.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/tweens/tween.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/utils/v_random.h"
#include "game/data/utils/v_game.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapon.h"
#include "game/skills/weapons/spiky_ball/evo_spiky_ball_spike_projectile.h"

REGISTER_COMPONENT(SpikyBallProjectile);

namespace {

constexpr float MARK_HEIGHT = 0.01f;
constexpr int MARK_PARTICLES = 2;
constexpr int DUST_PARTICLES = 30;
constexpr int EDGE_SEARCH_STEPS = 100;
constexpr float EDGE_GAP = 0.3f; // units between the screen and a ball that has been brought back

bool IsOnScreen(Vec3 position) {
    return CameraManager::Instance().IsVisibleInScreen(ScreenSizeType::SPIKY_BALL, position);
}

Vec3 WayToHero(Vec3 from) {
    return Math::Flat(PlayerController::Instance().Position() - from);
}

bool TargetIsCloseToPlayer(Vec3 targetPos, float distanceLimit) {
    return glm::length(WayToHero(targetPos)) < distanceLimit;
}

} // namespace

void SpikyBallProjectile::Describe(Fields& fields) {
    AreaProjectile::Describe(fields);
    fields("maxTargetRadius", maxTargetRadius);
    fields("minRadius", minRadius);
    fields("jumpDuration", jumpDuration);
    fields("distanceLimit", distanceLimit);
    fields("yOffset", yOffset);
    fields("spikyBallRadius", spikyBallRadius);
    fields("spikeCount", spikeCount);
    fields.Bind("impact", impact);
    fields.Bind("dust", dust);
}

void SpikyBallProjectile::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    AreaProjectile::SetValues(firedBy, std::move(group), startPosition);
    // Particles left from the ball's previous use would otherwise still show at its new start.
    impact->Clear();
    dust->Clear();
    StartRoutine(SetNewBallMovement());
}

// The collider stays with the ball, so that it leaps over the heads of the crowd.
void SpikyBallProjectile::SetStartPosition(Vec3 position, float) {
    Object().SetPosition({position.x, RestingHeight(), position.z});
}

float SpikyBallProjectile::RestingHeight() const {
    return spikyBallRadius * weapon->Size();
}

Routine SpikyBallProjectile::SetNewBallMovement() {
    while (true) {
        // The wait counts from the landing, not from the take-off: with COOLDOWN 2 and a leap of
        // 0.8 seconds, leaps start about 2.8 seconds apart.
        co_await Seconds(weapon->Cooldown());
        Leap(GetNewPosition());
        while (isJumping) co_await NextFrame();
    }
}

void SpikyBallProjectile::Leap(Vec3 goal) {
    isJumping = true;
    SceneObject& ball = Object();
    Tween::Move(ball, Axis::X, goal.x, jumpDuration).Linear();
    Tween::Move(ball, Axis::Z, goal.z, jumpDuration).Linear();
    // Rise and fall take half the time each, so the ball comes down as the X and Z moves end. With
    // radius 1, size 2 and yOffset 12, it goes from height 2 to 14 and back. The steep fall easing
    // makes it hang and then slam down.
    Tween::Sequence(ball)
        .Then(Tween::Move(ball, Axis::Y, RestingHeight() + yOffset, jumpDuration / 2).Ease(Ease::OUT_SINE))
        .Then(Tween::Move(ball, Axis::Y, RestingHeight(), jumpDuration / 2).Ease(Ease::IN_QUINT))
        .OnComplete([this] { Land(); });

    // The cross product gives a level axle at right angles to the leap, whatever the goal's
    // height. A goal straight above or below has no such axle, and the ball then leaps without
    // turning.
    const Vec3 axle = Math::Normalized(glm::cross(goal - ball.Position(), Math::UP));
    if (axle != Vec3(0))
        Tween::Rotate(ball, Math::AngleAxis(180, axle) * ball.Rotation(), jumpDuration).Ease(Ease::IN_QUAD);
}

void SpikyBallProjectile::Land() {
    SpawnSpikes();
    isJumping = false;
    AudioManager::Sfx().Play("game", "weapon-spiky-ball-impact");
    AddHitEffect();
}

void SpikyBallProjectile::SpawnSpikes() {
    for (const Vec3& offset : VGame::GetPositionsOnCircle(spikeCount, RestingHeight(), 0, 0, 0)) {
        SceneObject& spike = LevelPool::Instance().GetProjectileSpike(Object().Parent());
        spike.Get<EvoSpikyBallSpikeProjectile>().Init(*weaponController, offset, Object().Position());
    }
}

void SpikyBallProjectile::AddHitEffect() {
    const auto emit = [this](ParticleSystem& particles, int count) {
        // The effects are put flat on the ground just under the ball, and their rotation is reset
        // because the ball itself turns as it leaps.
        particles.Object().SetPosition(Math::Flat(Object().Position()) + Math::UP * MARK_HEIGHT);
        particles.Object().SetRotation(Math::NO_ROTATION);
        particles.Emit(count);
    };
    emit(*impact, MARK_PARTICLES);
    emit(*dust, DUST_PARTICLES);
}

Vec3 SpikyBallProjectile::GetNewPosition() {
    const Vec3 ground = Math::Flat(Object().Position());
    if (const SceneObject* prey =
            ProjectileGenerator::GetRandomTargetInCircularArea(MIN_RADIUS, maxTargetRadius, ground))
        return prey->Position();

    // A ball on the screen gets a single random try; if that point is unsuitable, it falls through
    // to the leap toward the hero.
    if (IsOnScreen(ground)) {
        const Vec3 heading = Math::Heading(VRandom::Range(0.0f, 360.0f));
        const Vec3 anywhere = ground + heading * VRandom::Range(minRadius, weapon->Range());
        if (IsGoodLanding(anywhere)) return anywhere;
    } else {
        // The ball is moved before the return line reads its position, so the leap starts from the
        // edge of the screen and not from where it was left behind.
        Object().SetPosition(GetNewPositionOutOfScreen());
    }
    // The length is fixed at minRadius, however near the hero is: from 5 units away, a leap of 8
    // ends 3 units beyond the hero.
    return Object().Position() + Math::Normalized(WayToHero(Object().Position())) * minRadius;
}

bool SpikyBallProjectile::IsGoodLanding(Vec3 point) const {
    return !TargetIsCloseToPlayer(point, distanceLimit) &&
           !EnvironmentManager::Instance().IsOutOfEnvironment(point, RestingHeight());
}

// Just beyond the edge of the screen, on the line from the hero to the ball.
Vec3 SpikyBallProjectile::GetNewPositionOutOfScreen() const {
    const Vec3 outward = -WayToHero(Object().Position());
    // Starts at the hero's X and Z, at the ball's own height, and walks outward in hundredths of
    // the distance until a point is off the screen. For a ball 50 units away each step is 0.5
    // units. At most 99 steps are taken, so the walk stops short of the ball's old place.
    Vec3 point = Object().Position() - outward;
    for (int step = 1; step < EDGE_SEARCH_STEPS && IsOnScreen(point); ++step)
        point += outward / float(EDGE_SEARCH_STEPS);
    // The extra push hides the whole ball, not just its centre: with a resting height of 1 it adds
    // 1.3 units.
    return point + Math::Normalized(outward) * (RestingHeight() + EDGE_GAP);
}
