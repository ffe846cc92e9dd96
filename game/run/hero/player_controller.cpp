/*
 * Moves the hero by the stick, keeps his stats and health, and limits how often a single source
 * can hurt him. A run is set up in stages that depend on each other: the first puts him back in
 * place, the second builds the stats, and the third sets the health, which needs the finished
 * maximum, and raises isLoaded. Until then Update and PhysicsStep do nothing. Damage runs from a
 * contact through Hit to Die, and Revive brings him back with a spell in which hits are ignored.
 */
#include "game/run/hero/player_controller.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/audio/vibration_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/input/v_joystick.h"
#include "framework/core/utils/v_math.h"
#include "framework/services/funnels/journey.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/data/run/game_config.h"
#include "game/data/stats/stat_manager.h"
#include "game/data/utils/game_utils.h"
#include "game/enemies/enemy_controller.h"
#include "game/progression/evolve_manager.h"
#include "game/run/effects/damage_text_generator.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/hero/hit_flash.h"
#include "game/run/hero/player_animation_events.h"
#include "game/run/hero/player_display.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/enemy_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/pickups/collectible.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/services/analytics/game_analytics.h"

#include <algorithm>

REGISTER_COMPONENT(PlayerController);

namespace {

constexpr float AUTO_HEALTH_RATE = 0.2f;      // share of the bonus that is healed in a second
constexpr float HEAL_TEXT_HEIGHT = 4;         // units
constexpr float KNOCK_BACK_REACH = 0.75f;     // units for each unit of speed
constexpr float KNOCK_BACK_DURATION = 0.075f; // seconds
constexpr float FOOTSTEP_INTERVAL = 0.3f;     // seconds at animation speed 1
constexpr float RUNNING_TIME_SCALE = 0.001f;  // up to this the game counts as paused

// Follows the tilt of the stick, but not below 0.75: a length of 1 gives 1.25, and anything under
// 0.6 gives 0.75.
float AnimationSpeed() {
    return std::max(glm::length(VJoystick::Get()) * 1.25f, 0.75f);
}

PlayerAnimationEvents& Figure() {
    return PlayerAnimationEvents::Instance();
}

} // namespace

void PlayerController::Describe(Fields& fields) {
    fields.Bind("revolverParent", revolverParent);
    fields.Bind("shotgunParent", shotgunParent);
    fields.Bind("minigunParent", minigunParent);
    fields.Bind("lightSwordParent", lightSwordParent);
    fields("knockBackForceScale", knockBackForceScale);
}

void PlayerController::OnCreate() {
    rig = Object().Get<Body>();
    itemCollector = Object().Child("ItemCollector");
    rotatingPart = Object().Child("Model");
    hitFlash = rotatingPart->Get<HitFlash>();
    display = Object().Get<PlayerDisplay>("Canvas");
    enemyAttackInterval = EnemyManager::GetEnemyAttackInterval();
}

void PlayerController::Start() {
    EventManager::AddListener<Events::GameState::GameInit>(this, &PlayerController::OnGameInit);
    EventManager::AddListener<Events::GameState::GamePostInit>(this, &PlayerController::OnGamePostInit);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &PlayerController::OnGameEnd);
    EventManager::AddListener<Events::Progression::Win>(this, &PlayerController::Halt);

    // The checks outlive this call, so they hold a Ref and test it first, and answer false if it
    // is empty.
    const Ref<PlayerController> hero = this;
    Journey::Add("Traverse_00010M", [hero] { return hero && hero->totalTraversal >= 10; });
    Journey::Add("Traverse_00100M", [hero] { return hero && hero->totalTraversal >= 100; });
}

void PlayerController::OnGamePreInit() {
    // Ends the routines of the last run. LeaveFootsteps never returns, so without this each run
    // would add another trail of dust.
    StopAllRoutines();
    knockBackTween.Kill();
    cheatInfiniteHealth = cheatInfiniteDamage = false;
    cachedPosition = Vec3(0);
    Object().SetPosition(cachedPosition);
    rotatingPart->SetRotation(Math::NO_ROTATION);
    enemiesInCollision.clear();
    timer = 0;
    // Leaves no speed from the last run to carry him away from the start.
    Halt();
    minDamage = GameConfig::Get().minDamage;
    armorBase = float(EvolveManager::Instance().GetArmorBase());
}

void PlayerController::OnGameInit() {
    isRevived = false;
    Figure().SetAnimatorBoolParameter("Die", false);
    Figure().SetAnimatorBoolParameter("Run", false);
    Figure().SetAnimatorTrigger("Reset");
    display->Reset();
    BuildStats();
    // BuildStats sets the base values before it attaches the listener, so the first scale has to
    // be set by hand.
    OnMagnetChanged();
    hitFlash->Clear();
    StartRoutine(LeaveFootsteps());
}

void PlayerController::BuildStats() {
    // Drops the last run's modifiers together with the listeners, which would otherwise pile up.
    stats.clear();
    for (const PlayerParameter parameter : EnumValues<PlayerParameter>()) {
        stats.try_emplace(parameter, StatManager::GetStatId(parameter),
                          std::vector{ModifierType::BOOSTER, ModifierType::EQUIPMENT}, false);
    }
    for (const auto& [parameter, type, value] : GameConfig::Get().player.items)
        stats.at(parameter).GetModifier(ModifierType::MAIN)->Set(type, value);

    // Attached after the base values, so that only later changes, such as upgrades, reach the
    // listeners.
    stats.at(PlayerParameter::MAGNET).AddListener([this](const auto&) { OnMagnetChanged(); });
    Stat& maxHealth = stats.at(PlayerParameter::MAX_HEALTH);
    maxHealth.AddListener([this](const auto& change) { OnMaxHealthChanged(change); });
    maxHealth.AddModifier(ModifierType::POWER, false);
    const float power = float(GameManager::Instance().GetPlayerHealth());
    // The health listener is already attached here. Whatever it does to the health is overwritten
    // in OnGamePostInit.
    maxHealth.GetModifier(ModifierType::POWER)->Set(ParameterType::FACTOR, GameUtils::GetStatFactor(power));
}

// What the maximum gains, he gains too.
void PlayerController::OnMaxHealthChanged(const Stat::CallbackData& change) {
    // If the maximum goes from 100 to 120, a health of 50 becomes 70. If it falls from 120 to 100,
    // nothing is added, but SetHealth cuts a health of 110 to 100.
    SetHealth(health + std::max(change.newValue - change.oldValue, 0.0f));
}

void PlayerController::OnMagnetChanged() const {
    itemCollector->SetLocalScale(Magnet());
}

void PlayerController::OnGamePostInit() {
    const InGameSaveManager& saved = InGameSaveManager::Instance();
    // Needs the finished maximum, since SetHealth clamps to it. A saved run goes on with its own
    // health, and a new one starts full.
    SetHealth(saved.IsValid() ? float(saved.GetPlayerHealth()) : MaxHealth());
    display->ShowHealth(health / MaxHealth());
    isLoaded = true;
    // Worked out once for the run, from the difficulty at this moment.
    poisonAttack = EnemyManager::GetBasePoisonAttack() * DifficultyManager::Instance().EnemyAttack();
}

void PlayerController::OnGameEnd() {
    isLoaded = false;
    Object().SetActive(false);
}

float PlayerController::StatValue(PlayerParameter parameter) const {
    // The map is empty until the first BuildStats, and a stat asked for before that reads as 0.
    const auto found = stats.find(parameter);
    return found == stats.end() ? 0 : found->second.Value();
}

SceneObject& PlayerController::GetParent(WeaponType type) const {
    using enum WeaponType;
    switch (type) {
    case EVO_REVOLVER: return *minigunParent;
    case SHOTGUN:
    case EVO_SHOTGUN:
    case VOID_GUN:
    case EVO_VOID_GUN: return *shotgunParent;
    case LIGHT_SWORD:
    case EVO_LIGHT_SWORD: return *lightSwordParent;
    // Takes in the plain revolver and every weapon not named above, such as the knife.
    default: return *revolverParent;
    }
}

void PlayerController::Update() {
    if (!isLoaded) return;
    cachedPosition = Object().Position();
    if (StoryManager::Instance().IsActive()) AutoHeal();
    display->ShowHealth(health / MaxHealth());
    display->ShowCooldown();
    // Turn moves by a share of the angle per frame, not by elapsed time, so it would go on turning
    // him in a pause if it were not held back here.
    if (GameManager::Instance().IsPlaying() && Time::Scale() > RUNNING_TIME_SCALE) Turn();
}

void PlayerController::PhysicsStep() {
    // During a knock-back the tween moves the body, and a velocity from Move would work against
    // it. The contacts do not age in that time either.
    if (!isLoaded || knockBackTween.IsActive()) return;
    AgeContacts();
    if (GameManager::Instance().IsPlaying()) Move();
    Animate();
}

// Moving

void PlayerController::Move() {
    const Vec2 stick = VJoystick::Get();
    direction = Math::Normalized(Vec3(stick.x, 0, stick.y));
    // The direction has length 1, so the tilt of the stick scales the speed: half a tilt gives
    // half the speed.
    movement = direction * glm::length(stick) * Speed();
    // Cancels out the faster clock: at a gameplay scale of 4 he moves at a quarter of the speed,
    // and covers the same ground in real time.
    if (DeveloperAccess::Get().IsTestMode()) movement /= TimescaleManager::Instance().GetGameplayTimescale();
    rig->velocity = LevelController::Instance().GetVelocityInLimitedFloor(Object().Position(), movement);
    // Counts the velocity that the floor's limits have left, not the one asked for.
    totalTraversal += glm::length(rig->velocity) * Time::FIXED_STEP;
}

void PlayerController::Halt() {
    // All three are cleared because each has its own readers: the body moves by the velocity, Turn
    // reads the direction, and Animate and IsMoving read the movement.
    rig->velocity = movement = direction = Vec3(0);
}

bool PlayerController::IsMoving() const {
    // Compares the distance of one physics step with a small tolerance, so that a trace of
    // movement leaves no footsteps.
    return !VMath::Equals(glm::length(movement) * Time::FIXED_STEP, 0, 0.001f);
}

// Closes a third of the remaining angle.
void PlayerController::Turn() {
    if (!VJoystick::Dragging() || direction == Vec3(0)) return;
    const float yaw = rotatingPart->LocalEulerAngles().y;
    // DeltaAngle takes the short way round: from 350 to 20 degrees is 30, so he turns by 10.
    rotatingPart->SetLocalEulerAngles({0, yaw + Math::DeltaAngle(yaw, Math::Yaw(-direction)) / 3, 0});
}

void PlayerController::Animate() const {
    const RunState state = GameManager::Instance().GetState();
    const bool isOver = state == RunState::WON || state == RunState::FAILED;
    // Once the run is over the stick no longer sets the pace, and the closing clip plays at normal
    // speed.
    Figure().SetAnimationSpeed("MainLayerSpeed", isOver ? 1 : AnimationSpeed());
    if (state == RunState::FAILED)
        Figure().SetAnimatorBoolParameter("Die", true);
    else
        Figure().SetAnimatorBoolParameter("Run", movement != Vec3(0));
}

Routine PlayerController::LeaveFootsteps() {
    while (true) {
        // The wait is worked out anew each round: 0.24 s at full tilt, and 0.4 s at the slowest
        // pace.
        co_await Seconds(FOOTSTEP_INTERVAL / AnimationSpeed());
        if (IsMoving()) VfxManager::Instance().AddFootstepDust(Object().Position());
    }
}

void PlayerController::KnockBack(float speed, Vec3 away, float scale) {
    // A speed of 4 with a scale of 0.5 pushes him 1.5 units.
    const Vec3 goal = Object().Position() + away * speed * scale * KNOCK_BACK_REACH;
    knockBackTween.Kill();
    knockBackTween = Tween::MoveBody(*rig, goal, KNOCK_BACK_DURATION);
}

// Health

void PlayerController::SetHealth(float value) {
    health = Math::Clamp(value, 0.0f, MaxHealth());
}

void PlayerController::IncreaseHealth(float maxHealthPercentage, float healthValue, bool showText) {
    // The first part is a percentage of the maximum, not of the present health: with a maximum of
    // 200, 10 percent and a value of 5 come to 25.
    const float amount = MaxHealth() * maxHealthPercentage / 100 + healthValue;
    SetHealth(health + amount);
    // An amount of 0 shows no text, which keeps AutoHeal silent for a hero without the bonus.
    if (showText && std::ceil(amount) != 0)
        DamageTextGenerator::GenerateHealthIndicatorText(HEAL_TEXT_HEIGHT, std::ceil(amount), Object());
}

void PlayerController::AutoHeal() {
    timer += Time::Delta();
    if (timer < AUTO_HEALTH_INTERVAL) return;
    // Subtracted rather than reset to 0, so that the time beyond the interval counts towards the
    // next heal.
    timer -= AUTO_HEALTH_INTERVAL;
    // The stat is a factor, where 1 means no bonus. At 1.05 with a maximum of 100, the bonus is 5,
    // and a fifth of it, 1 health, comes back each second.
    IncreaseHealth(0, (AutoHealth() - 1) * MaxHealth() * AUTO_HEALTH_INTERVAL * AUTO_HEALTH_RATE, true);
}

// Armour never takes a hit below the least damage, and never raises one that is below it.
float PlayerController::DamageTaken(float damage) const {
    const float received = DamageReceived() * damage;
    // With a least damage of 1 and an armour of 5, a hit of 20 takes 15, one of 4 takes 1, and one
    // of 0.5 still takes 0.5. A hit that the stat brings to 0 or below takes the least damage.
    return received <= 0 ? minDamage : std::max(received - armorBase, std::min(received, minDamage));
}

void PlayerController::Hit(float damage, float knockback, Vec3 hitPoint) {
    // The check of the health keeps a dead hero from dying again when several enemies touch him.
    if (health <= 0 || isRevived || cheatInfiniteHealth) return;
    SetHealth(health - DamageTaken(damage));
    VibrationManager::Heavy();
    if (health <= 0) return Die();

    // The sound is tied to the flash, so a burst of hits within one flash is heard once.
    if (hitFlash->Play()) AudioManager::Sfx().Play("game", "player-hit");
    // Poison passes 0. A push of no length would still start the tween, and hold up his walking
    // for as long as it runs. The height is left out, so he is pushed along the ground.
    if (knockback != 0)
        KnockBack(knockback, Math::Normalized(Math::Flat(Object().Position() - hitPoint)), knockBackForceScale);
}

void PlayerController::Die() {
    // A run that is already decided cannot be lost again.
    if (!GameManager::Instance().IsPlaying()) return;
    // Lets go of the gun before he falls. RestorePose puts the pose back after a revival.
    Figure().SetAnimationLayerWeight(PlayerAnimationEvents::RIFLE_LAYER, 0);
    Figure().SetHandState(PlayerAnimationEvents::IkState::UNKNOWN);
    Figure().SetBodyAngle(Vec3(0));
    StoryManager::Instance().Pause();
    GameAnalytics::OnWinRate(false, DifficultyManager::Instance().GetCurrentStageDifficulty());
    EventManager::Call(Events::Progression::Fail(0, true));
    // PhysicsStep stops calling Move once the run is no longer playing, so the last velocity would
    // otherwise stay on the body.
    Halt();
}

void PlayerController::Revive() {
    // Animate raises this flag again in each step while the run counts as failed.
    Figure().SetAnimatorBoolParameter("Die", false);
    ResetHealth();
    StartRoutine(StayInvulnerable());
    VfxManager::Instance().AddEffect("revive-effect", Object().Position(), &Object());
    AudioManager::Sfx().Play("game", "revive");
    LevelController::Instance().KillEnemiesAroundPlayer(REVIVE_KILL_RADIUS);
}

Routine PlayerController::StayInvulnerable() {
    // Hit returns early while this is set, whether the damage comes from an enemy or from poison.
    isRevived = true;
    co_await Seconds(REVIVE_COOLDOWN);
    isRevived = false;
}

void PlayerController::OnLevelUp() {
    display->ShowLevelUp();
}

// Contacts

void PlayerController::Touch(const Collider& other) {
    SceneObject& object = other.Object();
    // An enemy that is still on the contact list cannot hurt him again until AgeContacts takes it
    // off.
    if (!object.HasTag("Enemy") || HasJustHit(object)) return;
    const EnemyController* enemy = object.Find<EnemyController>();
    if (!enemy || !enemy->IsAlive()) return;
    Hit(enemy->Attack(), enemy->Config().knockBackForce, object.Position());
    // Listed even when Hit ignored the damage, so the wait for the next hit starts either way.
    enemiesInCollision.push_back({object});
}

void PlayerController::OnTriggerStay(Collider& other) {
    SceneObject& object = other.Object();
    if (Collectible* pickup = object.Find<Collectible>()) pickup->OnPlayerHit(Object());
    // Overlaps are reported again and again while they last, so poison uses the same list as the
    // enemies to space out its hits.
    if (object.HasTag("Poison") && !HasJustHit(object)) {
        Hit(poisonAttack, 0, object.Position());
        enemiesInCollision.push_back({object});
    }
}

bool PlayerController::HasJustHit(const SceneObject& enemy) const {
    return std::ranges::any_of(enemiesInCollision, [&](const EnemyInCollision& each) { return each.enemy == &enemy; });
}

void PlayerController::AgeContacts() {
    // Time is added before the test below, in fixed steps, so the wait between hits follows game
    // time and stands still in a pause.
    for (EnemyInCollision& contact : enemiesInCollision) contact.hitDelay += Time::FIXED_STEP;
    std::erase_if(enemiesInCollision, [this](const EnemyInCollision& contact) {
        // An entry also goes when its enemy no longer exists, since the Ref is then empty and
        // could match nothing.
        return !contact.enemy || contact.hitDelay >= enemyAttackInterval;
    });
}
