/*
 * Drives a seal with one routine that spits volleys, while Update keeps it moving. Each volley has
 * two halves: OnSpit chooses and marks the targets, and SetProjectiles later sends one glob to
 * each. `poisonPositions` and `marks` carry the choice from one half to the other and share their
 * indices. Death sets the state that stops both the movement and the loop, then clears away the
 * marks and the trail.
 */
#include "game/enemies/bosses/seal/seal_boss.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "framework/core/utils/v_random.h"
#include "game/data/utils/v_game.h"
#include "game/enemies/bosses/seal/boss_seal_projectile.h"
#include "game/enemies/bosses/seal/poison_trail.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"

#include <algorithm>

REGISTER_COMPONENT(SealBoss);
REGISTER_COMPONENT(SealBoss2);

namespace {

constexpr PoisonTrail::Shape TRAIL{.trailWidth = 5, .bubblesInterval = 0.5f, .trailLifeTime = 9};
// A glob ends its mark when it lands, so the lifespan only has to outlast the longest flight.
constexpr AimingArea::Look GLOB_AREA{.scale = 1.5f, .radius = 2, .fillTime = 1.9f, .lifespan = 10};
constexpr int SPACING_CHECKS = 30;  // for a whole volley
constexpr float SCATTER_ANGLE = 55; // to each side

} // namespace

void SealBoss::Describe(Fields& fields) {
    BossController::Describe(fields);
    fields.Bind("projectileSpawnPos", projectileSpawnPos);
    fields.Bind("trailSpawnPos", trailSpawnPos);
    fields("projectileNumber", projectileNumber);
    fields("nearRange", nearRange);
    fields("farRange", farRange);
    fields("minPoisonDistance", minPoisonDistance);
    fields("spitInterval", spitInterval);
    fields("spitAnimLength", spitAnimLength);
    fields("spitEventTime", spitEventTime);
    fields.Action("OnWalkStart", this, &SealBoss::OnWalkStart);
    fields.Action("OnDie", this, &SealBoss::OnDie);
}

void SealBoss::Init() {
    BossController::Init();
    // VRandom::Range gets these as its lower and upper bounds, so settings given the wrong way
    // round are put in order once.
    if (nearRange > farRange) std::swap(nearRange, farRange);
    state = State::IDLE;
    TurnModelToViewer();
}

void SealBoss::ActiveBoss() {
    BossController::ActiveBoss();
    StartRoutine(Fight());
}

void SealBoss::OnDeathStarted() {
    OnDie();
    // These are only the marks of a volley not yet launched. The globs in flight have taken theirs
    // over and end them on their own.
    for (const AimingArea& mark : marks) mark.End();
    if (poisonTrail) LevelPool::Instance().Recycle(*poisonTrail.Get());
}

void SealBoss::Update() {
    if (state == State::WALK || state == State::SPIT) Move(Speed());
}

Routine SealBoss::Fight() {
    OnWalkStart();
    // With a spitInterval of 5 the seal waits 4.14 seconds, starts the clip, and launches 0.86
    // seconds into it, so volleys leave 5 seconds apart. The lower limit applies from the second
    // round on: with an interval of 1 the first volley comes after 1 second and the later ones
    // every 1.8, so that the clip can finish.
    for (float interval = spitInterval; state != State::DIE; interval = std::max(interval, spitAnimLength)) {
        co_await Seconds(interval - spitEventTime);
        OnSpit();
        co_await Seconds(spitEventTime);
        SetProjectiles();
    }
}

void SealBoss::OnWalkStart() {
    state = State::WALK;
    AddPoisonTrail();
}

void SealBoss::AddPoisonTrail() {
    PoisonTrail& trail = ProjectileGenerator::Instance().GeneratePoisonTrail(type);
    // The trail starts at its spawn point, but follows the position of the seal itself from its
    // next update.
    trail.SetValues(type, Object(), trailSpawnPos->Position(), TRAIL);
    poisonTrail = ObjectUse(trail.Object());
}

void SealBoss::OnSpit() {
    state = State::SPIT;
    SetProjectileAims();
    animator->SetTrigger("Spit");
}

void SealBoss::SetProjectileAims() {
    // The targets are fixed as the clip starts, so the hero has spitEventTime seconds, and then
    // the flight, to leave the marked spots.
    poisonPositions = ChooseTargets();
    marks.clear();
    for (const Vec3& target : poisonPositions) marks.push_back(AimingArea::Show(target, GLOB_AREA));
}

void SealBoss::OnDie() {
    state = State::DIE;
    animator->SetTrigger("Die");
}

void SealBoss::SetProjectiles() {
    for (size_t index = 0; index < poisonPositions.size(); ++index) {
        SceneObject& glob =
            ProjectileGenerator::Instance().GetEnemyProjectile(type, projectileSpawnPos->Position()).Object();
        glob.Get<BossSealProjectile>().Lob(poisonPositions[index], marks[index]);
    }
    // From here on each glob answers for its own mark, and a death no longer touches it.
    marks.clear();
    PlaySound("spit");
}

std::vector<Vec3> SealBoss::ChooseTargets() const {
    std::vector<Vec3> targets;
    int checksLeft = SPACING_CHECKS;
    while (std::ssize(targets) < projectileNumber) {
        const Vec3 point = GetTargetPosition();
        const auto crowds = [&](Vec3 earlier) { return glm::distance(earlier, point) < minPoisonDistance; };
        // The count of checks is shared by the whole volley and drops with each point drawn. After
        // 30 draws a point is taken however close it lies to the others, so the loop ends even
        // when the band is too small for the wanted spacing.
        if (checksLeft-- <= 0 || std::ranges::none_of(targets, crowds)) targets.push_back(point);
    }
    return targets;
}

Vec3 SealBoss::GetTargetPosition() const {
    const Vec3 position = Object().Position();
    const float radius = VRandom::Range(nearRange, farRange);
    // Angles on the circle grow from +z toward -x.
    const float turn = Math::Angle(Math::FORWARD, movementDirection);
    // The angle between two directions does not tell the side, so the hero's x decides it. For a
    // seal heading along +x, `turn` is 90; the hero has the greater x, so the heading becomes 270,
    // which is +x on this circle. The targets then lie between 215 and 325 degrees.
    const float heading = player->Position().x > position.x ? 360 - turn : turn;
    const float angle = VRandom::Range(heading - SCATTER_ANGLE, heading + SCATTER_ANGLE);
    return position + VGame::GetPositionsOnCircle(1, radius, 0, 0, angle).front();
}

std::vector<Vec3> SealBoss2::ChooseTargets() const {
    // One radius is drawn for the whole volley, so the targets form a true ring. It is laid out
    // round the origin and then moved onto the hero; minPoisonDistance plays no part.
    auto targets = VGame::GetPositionsOnCircle(projectileNumber, VRandom::Range(nearRange, farRange), 0, 0, 0);
    for (Vec3& target : targets) target += player->Object().Position();
    return targets;
}

// ProjectileGenerator hands out the seal's poison trail; their set-up lives here, with their owner.
PoisonTrail& ProjectileGenerator::GeneratePoisonTrail(EnemyType type) {
    return LevelPool::Instance().GetPoisonTrail(type, &Object()).Get<PoisonTrail>();
}
