// The hero of a run: his stats and health, his steering, and what happens when something touches him. His figure is
// animated through PlayerAnimationEvents, and what floats over his head is PlayerDisplay's.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/skills/skill_types.h"
#include "game/data/stats/stat.h"

#include <map>
#include <vector>

class Body;
class HitFlash;
class PlayerDisplay;

class PlayerController final : public Component, public Singleton<PlayerController> {
public:
    static constexpr float AUTO_HEALTH_INTERVAL = 5; // seconds
    static constexpr float REVIVE_COOLDOWN = 2;      // seconds without harm after a revive
    static constexpr float REVIVE_KILL_RADIUS = 3;

    // Where he stood at this frame's update.
    Vec3 Position() const { return cachedPosition; }
    // The unit vector along which he is steered; zero when he is not.
    Vec3 Direction() const { return direction; }
    bool IsMoving() const;
    // The child "Model". He faces its -z.
    SceneObject& GetRotatingPart() const { return *rotatingPart; }
    // The mount of a hand-held weapon: at the grip, with -z the way he faces.
    SceneObject& GetParent(WeaponType type) const;

    // All are 0 before the first run.
    float Speed() const { return StatValue(PlayerParameter::SPEED); }
    float MaxHealth() const { return StatValue(PlayerParameter::MAX_HEALTH); }
    float Magnet() const { return StatValue(PlayerParameter::MAGNET); }
    float AutoHealth() const { return StatValue(PlayerParameter::AUTO_HEALTH); }
    float DamageReceived() const { return StatValue(PlayerParameter::DAMAGE_RECEIVED); }

    float Health() const { return health; }
    // Clamped to 0..MaxHealth.
    void SetHealth(float value);
    void ResetHealth() { SetHealth(MaxHealth()); }
    void IncreaseHealth(float maxHealthPercentage, float healthValue, bool showText);

    // Hurts him, and pushes him away from `hitPoint` unless `knockback` is 0.
    void Hit(float damage, float knockback, Vec3 hitPoint);
    void KnockBack(float speed, Vec3 away, float scale);
    // Full health, a moment of safety, and death to the small fry next to him.
    void Revive();
    void OnLevelUp();
    // Puts him back at the origin for a new run.
    void OnGamePreInit();

    // The two switches last until the next run.
    bool CheatInfiniteHealth() const { return cheatInfiniteHealth; }
    bool CheatInfiniteDamage() const { return cheatInfiniteDamage; }
    void CheatIHealth() { cheatInfiniteHealth = true; }
    void CheatIDamage() { cheatInfiniteDamage = true; }
    void CheatHealth(int percentage) { SetHealth(MaxHealth() * float(percentage) / 100); }
    void CheatDeath() { Die(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void PhysicsStep() override;
    void OnContactEnter(Collider& other) override { Touch(other); }
    void OnContactStay(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override;

private:
    // Something that has hurt him, and cannot again until the attack interval has passed.
    struct EnemyInCollision {
        Ref<SceneObject> enemy;
        float hitDelay = 0; // seconds since that hit
    };

    void OnGameInit();
    void OnGamePostInit();
    void OnGameEnd();
    void BuildStats();
    void OnMaxHealthChanged(const Stat::CallbackData& change);
    void OnMagnetChanged() const;
    float StatValue(PlayerParameter parameter) const;

    void AutoHeal();
    void Move();
    void Halt();
    void Turn();
    void Animate() const;
    Routine LeaveFootsteps();

    void Touch(const Collider& other);
    bool HasJustHit(const SceneObject& enemy) const;
    void AgeContacts();
    float DamageTaken(float damage) const;
    void Die();
    Routine StayInvulnerable();

    Ref<SceneObject> rotatingPart;
    Ref<SceneObject> itemCollector;
    Ref<SceneObject> revolverParent;
    Ref<SceneObject> shotgunParent;
    Ref<SceneObject> minigunParent;
    Ref<SceneObject> lightSwordParent;
    Ref<Body> rig;
    Ref<PlayerDisplay> display;
    Ref<HitFlash> hitFlash;
    float knockBackForceScale = 1;

    std::map<PlayerParameter, Stat> stats;
    float health = 0;
    float timer = 0; // seconds toward the next auto-heal
    float minDamage = 0;
    float armorBase = 0;
    float poisonAttack = 0;
    float enemyAttackInterval = 0; // seconds
    std::vector<EnemyInCollision> enemiesInCollision;
    Tween knockBackTween;

    Vec3 cachedPosition{0};
    Vec3 direction{0};
    Vec3 movement{0};         // units a second, before the arena's edge stops it
    float totalTraversal = 0; // units walked in all runs since launch

    bool isLoaded = false;
    bool isRevived = false;
    bool cheatInfiniteHealth = false;
    bool cheatInfiniteDamage = false;
};
