/*
 * Runs an enemy through repeated lives on one pooled object. Init(XpStrategy) derives the stats
 * from the config row, restores the body and starts the distance check before the subclass's own
 * Init. Move then sets the body's velocity on each call. Hit lowers currentHealth, on which
 * IsAlive rests; a killing hit passes through Die and then ShowHit, whose routine drops the
 * rewards and ends in FinishRecycle. The references that OnCreate finds serve all these lives.
 */
#include "game/enemies/enemy_controller.h"

#include "engine/animation/animator.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/template.h"
#include "framework/core/utils/v_math.h"
#include "framework/core/utils/v_random.h"
#include "framework/services/funnels/journey.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/stats/stat_manager.h"
#include "game/data/utils/game_utils.h"
#include "game/enemies/enemy_group.h"
#include "game/enemies/gold_enemy.h"
#include "game/run/effects/damage_text_generator.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/enemy_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "game/run/level/xp_manager.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/presentation/performance_manager.h"
#include "game/skills/projectiles/projectile_generator.h"

#include <unordered_map>

namespace {

constexpr const char* FORCEFIELD_MODIFIER_ID = "ENEMY_SPEED_FORCEFIELD";
constexpr const char* ANIMATION_MODIFIER_ID = "ENEMY_SPEED_ANIMATION";

constexpr float APPEAR_DURATION = 0.1f;         // seconds
constexpr float ROTATE_THRESHOLD = 3;           // degrees
constexpr float REGENERATION_DISTANCE = 75;     // units from the hero
constexpr float REGENERATION_MAX_LIFETIME = 30; // story seconds
constexpr float DEATH_SAFETY_TIME = 5;          // seconds

constexpr float KNOCKBACK_MULTIPLIER = 0.5f;
constexpr float KNOCKBACK_DURATION = 0.075f; // seconds
constexpr float DEATH_KNOCKBACK_FACTOR = 10;
constexpr float SOFTEST_KNOCKBACK = 0.2f; // stands in for none, so that every death shows a recoil

constexpr float HIT_EFFECT_FADE_IN_DURATION = 0.02f; // seconds
constexpr float HIT_EFFECT_STAY_DURATION = 0.05f;
constexpr float HIT_EFFECT_FADE_OUT_DURATION = 0.1f;
constexpr float OUTLINED_DISSOLVE_DURATION = 0.16f;
constexpr float HIT_PITCH_RANGE = 0.3f;

bool IsNone(float knockback) {
    return VMath::Equals(knockback, 0, 0.001f);
}

bool IsSlowDevice() {
    return PerformanceManager::Instance().GetPerformanceTier() <= PerformanceManager::SLOW;
}

// Physics steps from one aim at the hero to the next.
uint32_t AimInterval() {
    const int tier = PerformanceManager::Instance().GetPerformanceTier();
    return tier <= PerformanceManager::SLOW ? 5 : tier == PerformanceManager::MEDIUM ? 2 : 1;
}

// The big ones give way less.
float SquashOf(const EnemyConfig::Enemy& row) {
    return row.isBoss ? 0.16f : row.isMiniBoss ? 0.24f : 0.4f;
}

// The first enemy created on each object. Every object above a collider that meets is active, so all its components
// have been created; and a component goes only with its object.
std::unordered_map<const SceneObject*, EnemyController*>& Enemies() {
    // Allocated once and never freed, so an enemy destroyed while the program exits still finds a
    // live map.
    static auto* enemies = new std::unordered_map<const SceneObject*, EnemyController*>;
    return *enemies;
}

} // namespace

void EnemyController::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields.Required("type", type);
    fields("damageTextYOffset", damageTextYOffset);
    fields("generateInterval", generateInterval);
    fields("animator", animator);
    fields("shot", shot);
    fields("burstShot", burstShot);
    fields("poisonTrail", poisonTrail);
    fields.Check(generateInterval > 0, "\"generateInterval\" must be positive");
}

EnemyController::~EnemyController() {
    if (!listed) return;
    if (const auto found = Enemies().find(&Object()); found->second == this) Enemies().erase(found);
}

EnemyController* EnemyController::Above(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (const auto found = Enemies().find(each); found != Enemies().end()) return found->second;
    }
    return nullptr;
}

void EnemyController::OnCreate() {
    listed = true;
    Enemies().try_emplace(&Object(), this);
    config = EnemyManager::GetEnemyConfig(type);
    body = &Object().Get<Body>();
    body->drag = 1;
    playerCollider = Object().Get<Collider>();
    if (SceneObject* crowd = Object().FindChild("EnemyCollider")) enemyCollider = crowd->Get<Collider>();
    if (!animator) animator = Object().GetInChildren<Animator>();
    modelTransform = Object().Child(0);
    initialScale = Object().LocalScale();
    look.Attach(Object());
}

// A number centred on the head would hide the face.
float EnemyController::DamageTextHeight() const {
    // A model whose top is 2 above the object gets its number at 2.45; one of 0.5 would get 0.95
    // and is raised to 1.2. A height given in the data is used as it is, even below LOWEST.
    constexpr float CLEARANCE = 0.45f, LOWEST = 1.2f;
    if (damageTextYOffset) return *damageTextYOffset;
    const auto* renderer = modelTransform ? modelTransform->FindInChildren<ModelRenderer>() : nullptr;
    if (!renderer) return LOWEST;
    return std::max(renderer->GetBounds().Max().y - Object().Position().y + CLEARANCE, LOWEST);
}

// The level takes enemies back at any moment, also in the middle of their death.
void EnemyController::OnRecycle() {
    // With no health IsAlive is false, so Hit ignores an enemy in the pool. The tweens are ended
    // because they would go on scaling and moving it there.
    currentHealth = 0;
    appearTween.Kill();
    knockBackTween.Kill();
    look.CleanUpHitEffect();
}

void EnemyController::SetEnemyGroup(EnemyGroup& group) {
    enemyGroup = group;
}

void EnemyController::Init(XpStrategy overrideXpStrategy) {
    // A death routine left from the last life would otherwise run on and recycle the enemy in the
    // middle of this one.
    StopAllRoutines();
    player = PlayerController::Instance();
    savedPosition = Object().Position();
    generationTime = StoryManager::Instance().GetCurrentTime();
    xpStrategy = overrideXpStrategy == XpStrategy::UNKNOWN ? config->xpStrategy : overrideXpStrategy;
    fireTime = -100;
    hole.reset();
    InitStats();
    RestoreBody();
    // Needs the player and the health set above: the loop measures the distance to the one and
    // ends at once without the other.
    StartRoutine(UpdateOutOfBounds());
    if (IsAlive()) Init();
}

void EnemyController::InitStats() {
    const DifficultyManager& difficulty = DifficultyManager::Instance();
    const bool isBig = IsBoss() || IsMiniBoss();
    maxHealthBase = config->health * (isBig ? difficulty.BossMaxHealth() : difficulty.EnemyMaxHealth());
    attackBase = config->damage * (isBig ? difficulty.BossAttack() : difficulty.EnemyAttack());
    speedBase = config->speed * (isBig ? difficulty.BossSpeed() : difficulty.EnemySpeed());
    currentHealth = maxHealthBase;

    // A new stat drops the factors of the last life. The force field and the animation have a
    // modifier each, so that setting one leaves the other alone.
    speedStat.emplace(StatManager::GetStatId(EnemyParameter::SPEED),
                      std::vector<std::string>{FORCEFIELD_MODIFIER_ID, ANIMATION_MODIFIER_ID}, true);
    speedStat->GetModifier(ModifierType::MAIN)->Set(ParameterType::BASE, speedBase);
}

// Undoes whatever the last life left behind: a death, or the spin of a black hole.
void EnemyController::RestoreBody() {
    SetCollidersEnabled(true);
    animator->speed = 1;
    if (!IsBoss() && !IsMiniBoss()) animator->SetEnabled(!IsSlowDevice());
    if (!IsBoss()) Object().SetRotation(Math::NO_ROTATION);
    // The model keeps the turn of its last life, so the stored yaw and heading are read back from
    // it.
    SetModelYaw(modelTransform->LocalEulerAngles().y);

    Object().SetLocalScale(0);
    appearTween = Tween::Scale(Object(), initialScale, APPEAR_DURATION);
}

void EnemyController::SetCollidersEnabled(bool value) {
    playerCollider->SetEnabled(value);
    if (enemyCollider) enemyCollider->SetEnabled(value);
}

// The random waits spread the checks of a crowd over many frames.
Routine EnemyController::UpdateOutOfBounds() {
    while (IsAlive()) {
        const Vec3 position = Object().Position();
        if (glm::distance(position, player->Position()) > REGENERATION_DISTANCE) {
            const float age = StoryManager::Instance().GetCurrentTime() - generationTime;
            // A mini-boss with stayInScene is moved at any age, others only in their first 30
            // story seconds. The rest die by an ordinary Hit, with its kill count and rewards. Hit
            // does nothing while the run is not being played, so they are tried again at the next
            // check.
            if (config->stayInScene && (IsMiniBoss() || age < REGENERATION_MAX_LIFETIME))
                Object().SetPosition(ChangePositionToTheOppositeSide(position, REGENERATION_DISTANCE));
            else
                Hit(KILL, 0, Vec3(0), false);
        }
        const float wait = VRandom::Range(0.1f, 0.5f);
        co_await Seconds(wait);
    }
}

Vec3 EnemyController::ChangePositionToTheOppositeSide(Vec3 position, float distance) const {
    // With the hero at 0 and a distance of 75, an enemy at x = 80 lands at 80 - 150 = -70, back
    // within the limit.
    return position + 2 * distance * GetDirectionTowardPlayer();
}

Vec3 EnemyController::GetDirectionTowardPlayer() const {
    return Math::Normalized(Math::Flat(player->Object().Position() - Object().Position()));
}

Vec3 EnemyController::GetFirstDirectionTowardPlayer() const {
    return Math::Normalized(Math::Flat(player->Position() - Object().Position()));
}

void EnemyController::Move(float speed) {
    if (!IsAlive()) {
        // A death normally ends in FinishRecycle after about 0.47 seconds. This is the fallback
        // for one that has not, and it skips DropRewards. Until the 5 seconds are over, the body
        // is left to the knockback.
        if (Time::Now() - deathTime <= DEATH_SAFETY_TIME) return;
        Log::Warning("Removed ghost enemy.");
        FinishRecycle();
        return;
    }
    const GameManager& game = GameManager::Instance();
    if (!game.IsPlaying()) {
        body->velocity = Vec3(0);
        return;
    }
    // With an interval of 5, the aim and the model's turn are renewed at counts 5, 10, 15 and so
    // on. The velocity is still set at every step, along the last direction.
    if (++moveCount % AimInterval() == 0) {
        if (config->moveTowardPlayer) movementDirection = GetDirectionTowardPlayer();
        if (!FacesNearly(movementDirection)) {
            if (const float yaw = Math::Yaw(movementDirection); std::abs(modelYaw - yaw) > ROTATE_THRESHOLD)
                TurnModel(yaw);
        }
    }
    body->velocity =
        hole ? hole->GetForceVector(Object()) : movementDirection * game.GetRealSpeed(movementDirection, speed);
}

void EnemyController::TurnModel(float yaw) {
    SetModelYaw(yaw);
    modelTransform->SetLocalRotation(Math::AngleAxis(yaw, Math::UP));
}

// The limit is 174 degrees. A direction within 2.9 degrees of that yaw reaches 176.9 at most and
// cannot cross to -180, so FacesNearly and the comparison of yaws in Move agree.
void EnemyController::SetModelYaw(float yaw) {
    modelYaw = yaw;
    // Away from the half turn, where the angles of two close directions lie a whole turn apart.
    headingKnown = std::abs(yaw) <= 180 - 2 * ROTATE_THRESHOLD;
    if (headingKnown) modelHeading = Math::Heading(yaw);
}

// Within SURELY_NEAR of the model's heading, the direction's own yaw lies on the same side of the half turn as
// modelYaw, and so differs from it by that angle, short of the threshold by far more than any rounding. The angle's
// tangent is the cross product over the dot product, whatever the lengths.
bool EnemyController::FacesNearly(Vec3 direction) const {
    constexpr float SURELY_NEAR = ROTATE_THRESHOLD - 0.1f; // degrees
    static const float tangent = std::tan(SURELY_NEAR * Math::DEG_TO_RAD);
    if (!headingKnown) return false;
    // For a heading of (0, 0, 1), the direction (0.04, 0, 0.999) gives 0.04 across, below 0.999 *
    // 0.0507, and counts as near; (0.1, 0, 0.995) does not. The test for a positive `along` rules
    // out the opposite direction and a zero one.
    const float along = direction.x * modelHeading.x + direction.z * modelHeading.z;
    const float across = direction.x * modelHeading.z - direction.z * modelHeading.x;
    return along > 0 && std::abs(across) < along * tangent;
}

void EnemyController::FallIntoBlackHole(const VoidHole& pull) {
    if (!hole) hole = pull;
}

void EnemyController::GetOutOfBlackHole(const VoidHole& pull) {
    // Holes are told apart by their transform, so an enemy that leaves one hole stays held if
    // another caught it first.
    if (!hole || hole->transform != pull.transform) return;
    hole.reset();
    Object().SetRotation(Math::NO_ROTATION);
}

void EnemyController::ForceFieldSpeedFactor(float speedFactor) {
    SetSpeedFactor(FORCEFIELD_MODIFIER_ID, speedFactor);
}

void EnemyController::AnimationSpeedFactor(float speedFactor) {
    SetSpeedFactor(ANIMATION_MODIFIER_ID, speedFactor);
}

void EnemyController::SetSpeedFactor(std::string_view modifierId, float factor) {
    // The stat exists only from the first InitStats on; before that, value() throws. A new factor
    // replaces the last one of the same modifier.
    speedStat.value().GetModifier(modifierId)->Set(ParameterType::FACTOR, GameUtils::GetStatFactor(factor));
}

void EnemyController::SetAnimationSpeed(float length) {
    // A clip of 0.729 seconds in an interval of 1.458 plays at speed 0.5. Describe's check keeps
    // the divisor above zero.
    animator->speed = length / generateInterval;
}

float EnemyController::Hit(float damage, float knockback, Vec3 hitPoint, bool isBomb) {
    if (!IsAlive() || !GameManager::Instance().IsPlaying()) return 0;

    // KILL is a negative marker and must be caught here: subtracted as damage, it would add a
    // point of health.
    const bool isLethal = damage == KILL || (isBomb && !IsBoss() && !IsMiniBoss()) || player->CheatInfiniteDamage();
    const float before = currentHealth;
    // A hit of 50 on 30 health removes and returns 30, but the number shown is 50. KILL shows the
    // health removed instead.
    currentHealth = isLethal ? 0 : std::max(before - damage, 0.0f);
    const float removed = before - currentHealth;
    DeveloperAccess::Get().AddDamage(removed);

    const float shown = std::ceil(damage == KILL ? removed : damage);
    Log::Guard(
        [&] { DamageTextGenerator::Instance().GenerateNewDamageText(Object().Position(), DamageTextHeight(), shown); });

    if (!IsAlive())
        Die(knockback, hitPoint);
    else if (!IsNone(knockback))
        KnockBack(knockback, GetKnockBackForce(hitPoint), KNOCKBACK_DURATION);
    // Must follow Die, which stops all routines: the effect started here is the one that drops the
    // rewards and recycles the enemy.
    ShowHit();
    OnHit();
    return removed;
}

void EnemyController::Die(float knockback, Vec3 hitPoint) {
    const Vec3 position = Object().Position();
    StopAllRoutines();
    if (LeavesChest()) CollectibleGenerator::Instance().SetChest(position);
    if (config->hasPoison) ProjectileGenerator::GeneratePoison(position, PoisonType::PURPLE, 1);
    GameManager::Instance().AddKill(1);

    SetCollidersEnabled(false);
    look.HideShadow();
    OnDeathStarted();
    deathTime = Time::Now();
    // Even a hit without knockback recoils: 0.2 * 0.5 * 10 makes 1 unit, times the row's factor,
    // over the 0.4 seconds of dissolving.
    KnockBack(knockback, GetKnockBackForce(hitPoint) * DEATH_KNOCKBACK_FACTOR, REGULAR_DEATH_RECYCLE_DELAY);
}

// Away from the hit, but never toward the hero.
Vec3 EnemyController::GetKnockBackForce(Vec3 hitPoint) const {
    const Vec3 away = Math::Normalized(Math::Flat(Object().Position() - hitPoint));
    const Vec3 towardPlayer = GetDirectionTowardPlayer();
    // For a hit from behind, `away` points at the hero and the dot product is positive, so the
    // push goes straight back from the hero instead.
    return (glm::dot(away, towardPlayer) > 0 ? -towardPlayer : away) * config->knockBackForceFactor;
}

void EnemyController::KnockBack(float speed, Vec3 force, float duration) {
    const Vec3 way = force * (IsNone(speed) ? SOFTEST_KNOCKBACK : speed) * KNOCKBACK_MULTIPLIER;
    body->velocity = Vec3(0);
    // The new push ends at an offset from the present position, so an older tween must not go on
    // pulling toward its own end.
    knockBackTween.Kill();
    knockBackTween = Tween::MoveBody(*body, Object().Position() + way, duration);
    pushed = true;
}

// A flash that is under way is left to finish, so that rapid fire does not paint the figure white for good.
void EnemyController::ShowHit() {
    if (!IsSlowDevice()) look.Squash(SquashOf(*config));
    GameUtils::PlaySoundWithRandomizedPitch("enemy-hit", HIT_PITCH_RANGE);
    if (!IsAlive() || !hitEffect.IsRunning()) hitEffect = StartRoutine(UpdateHitEffect(!IsAlive()));
}

Routine EnemyController::UpdateHitEffect(bool death) {
    look.FadeWhite(0, 1, HIT_EFFECT_FADE_IN_DURATION);
    co_await Seconds(HIT_EFFECT_FADE_IN_DURATION + HIT_EFFECT_STAY_DURATION);
    look.FadeWhite(1, 0, HIT_EFFECT_FADE_OUT_DURATION);
    if (!death) {
        // Keeps the routine running until the white has faded, since ShowHit asks hitEffect
        // whether a flash is under way.
        co_await Seconds(HIT_EFFECT_FADE_OUT_DURATION);
        co_return;
    }
    // Comes 0.07 seconds after the killing hit, so an enemy recycled before then leaves no XP or
    // gold.
    DropRewards();
    look.Dissolve(REGULAR_DEATH_RECYCLE_DELAY);
    co_await Seconds(OUTLINED_DISSOLVE_DURATION);
    look.HideOutline();
    co_await Seconds(REGULAR_DEATH_RECYCLE_DELAY - OUTLINED_DISSOLVE_DURATION);
    FinishRecycle();
}

void EnemyController::DropRewards() {
    XpManager::Instance().EnemyKilled(xpStrategy, Object().Position());
    if (const GoldEnemy* gold = Object().Find<GoldEnemy>()) gold->GiveGoldReward(IsBoss(), IsMiniBoss());
}

// Unlike FinishRecycle, calls no death hook and reports no boss kill. The group is asked last,
// when this enemy has already left the level's list.
void EnemyController::LeaveBehind() {
    LevelPool::Instance().Recycle(Object());
    LevelController::Instance().RemoveEnemyFromList(*this);
    if (enemyGroup) enemyGroup->CheckToBeRecycled();
}

void EnemyController::FinishRecycle() {
    StopAllRoutines();
    OnDeathCompleted();
    LevelController::Instance().RemoveEnemyFromList(*this);
    LevelPool::Instance().Recycle(Object());
    if (enemyGroup) enemyGroup->CheckToBeRecycled();

    if (IsBoss())
        Journey::Send("BossKilled");
    else if (IsMiniBoss())
        Journey::Send("MiniBossKilled");
}
