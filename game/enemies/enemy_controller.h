// The base of every enemy, mini-boss and boss. It turns a config row and the run's difficulty into health, attack and
// speed, travels, takes hits, and on death leaves its drops, dissolves and goes back to the level pool. A subclass
// decides when to call Move, and adds its attacks. One object lives many lives, each begun by Init.
#pragma once

#include "engine/tweens/tween.h"
#include "framework/core/pools/reusable_object.h"
#include "game/data/enemies/enemy_config.h"
#include "game/data/stats/stat.h"
#include "game/enemies/enemy_look.h"
#include "game/skills/weapons/void_hole.h"

#include <cstdint>
#include <optional>

class Animator;
class Body;
class EnemyGroup;
class PlayerController;
class Template;

class EnemyController : public ReusableObject {
public:
    // As a hit's damage: kills whatever it hits.
    static constexpr float KILL = -1;
    static constexpr float REGULAR_DEATH_RECYCLE_DELAY = 0.4f; // seconds of dissolving

    ~EnemyController() override;

    // The enemy that the nearest object on or above this one has, as a search of their components would find it;
    // null where there is none.
    static EnemyController* Above(const SceneObject& object);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnRecycle() override;

    // Begins a life where the object stands. XpStrategy::UNKNOWN keeps the row's drop table.
    void Init(XpStrategy overrideXpStrategy);
    void SetEnemyGroup(EnemyGroup& group);
    // Goes back to the level pool without a death, as when the level leaves it behind; a group goes with its last.
    void LeaveBehind();

    // Returns the health that it removed: 0 on a dead enemy, and unless the run is being played. A bomb kills all but
    // bosses and mini-bosses.
    float Hit(float damage, float knockback, Vec3 hitPoint, bool isBomb);

    // The first hole that catches an enemy holds it until that same hole lets go.
    void FallIntoBlackHole(const VoidHole& pull);
    void GetOutOfBlackHole(const VoidHole& pull);
    // Each multiplies the speed until it is set again; 1 restores it.
    void ForceFieldSpeedFactor(float speedFactor);
    void AnimationSpeedFactor(float speedFactor);

    const EnemyConfig::Enemy& Config() const { return *config; }
    EnemyType GetEnemyType() const { return config->type; }
    bool IsBoss() const { return config->isBoss; }
    bool IsMiniBoss() const { return config->isMiniBoss; }
    // What its template names for it in the level pool: its shots, the shots that it scatters when it bursts, and the
    // poison trail that it leaves. Null where it has none of the kind.
    const Template* GetShot() const { return shot; }
    const Template* GetBurstShot() const { return burstShot; }
    const Template* GetPoisonTrail() const { return poisonTrail; }

    // False while it dissolves, and in the pool.
    bool IsAlive() const { return currentHealth > 0; }
    float GetCurrentHealth() const { return currentHealth; }
    float MaxHealth() const { return maxHealthBase; }
    // Its damage on contact, and what it costs a piercing shot.
    float Attack() const { return attackBase; }
    float Speed() const { return speedStat ? speedStat->Value() : 0; }
    float SpeedBase() const { return speedBase; }
    // The unit vector on the ground along which it travels.
    Vec3 Direction() const { return movementDirection; }
    // The story time and the place of its spawn.
    float GetGenerationTime() const { return generationTime; }
    Vec3 GetSavedPosition() const { return savedPosition; }
    SceneObject& GetModelTransform() const { return *modelTransform; }

    // Unit vectors on the ground; zero where the hero stands on the same point.
    Vec3 GetDirectionTowardPlayer() const;
    // The same, toward the position that the hero has noted for this frame.
    Vec3 GetFirstDirectionTowardPlayer() const;

    int64_t idInEnemyList = 0; // given by LevelController

protected:
    // The kind's own set-up, at the end of every spawn.
    virtual void Init() {}
    // One physics step of travel: after the hero, straight on, or into a black hole.
    virtual void Move(float speed);
    // Carries it half of `force` times `speed` within `duration` seconds.
    virtual void KnockBack(float speed, Vec3 force, float duration);
    // At the killing hit, which has stopped all its routines.
    virtual void OnDeathStarted() {}
    // When it has dissolved, just before it returns to the pool.
    virtual void OnDeathCompleted() {}
    // After every hit that counts, the killing one included.
    virtual void OnHit() {}
    virtual bool LeavesChest() const { return IsMiniBoss(); }

    // Makes a clip of `length` seconds play once in each `generateInterval`.
    void SetAnimationSpeed(float length);
    // Sets a layer of the speed stat to multiply by `factor`.
    void SetSpeedFactor(std::string_view modifierId, float factor);
    // Turns the model, not the object.
    void TurnModel(float yaw);
    // Most of a crowd is not being pushed: only one that has been since its last look asks the tween.
    bool IsKnockedBack() { return pushed && (pushed = knockBackTween.IsActive()); }

    EnemyType type = EnemyType::ENEMY_SLIME_1; // the template's
    float generateInterval = 1.458f;           // seconds; the period of the kind's actions
    Ref<Animator> animator;                    // the first one on or below the object, unless data names another
    Body* body = nullptr; // on the same object, so it goes only with this; a Ref would wait on its lifeline each step
    Ref<PlayerController> player;
    std::optional<Stat> speedStat; // a new one for each life
    Vec3 movementDirection{0};
    float fireTime = 0; // seconds; a shooter's timer

private:
    void InitStats();
    void RestoreBody();
    void SetCollidersEnabled(bool value);
    Routine UpdateOutOfBounds();
    // From `distance` on one side of the hero to as far on the other.
    Vec3 ChangePositionToTheOppositeSide(Vec3 position, float distance) const;
    void SetModelYaw(float yaw);
    // Whether the model's yaw is surely within the turning threshold of the direction's, so that the angle need not be
    // worked out; false where it takes the angle to know.
    bool FacesNearly(Vec3 direction) const;

    void Die(float knockback, Vec3 hitPoint);
    Vec3 GetKnockBackForce(Vec3 hitPoint) const;
    void ShowHit();
    Routine UpdateHitEffect(bool death);
    void DropRewards();
    void FinishRecycle();
    float DamageTextHeight() const;

    std::optional<float> damageTextYOffset; // above the object; else just over the top of its model
    const Template* shot = nullptr;
    const Template* burstShot = nullptr;
    const Template* poisonTrail = nullptr;
    const EnemyConfig::Enemy* config = nullptr;
    Ref<SceneObject> modelTransform; // the first child
    Ref<Collider> playerCollider;    // meets the hero, barriers and weapons
    Ref<Collider> enemyCollider;     // meets other enemies; straight fliers have none
    Vec3 initialScale{1};
    EnemyLook look;

    Ref<EnemyGroup> enemyGroup;
    XpStrategy xpStrategy = XpStrategy::UNKNOWN;
    float currentHealth = 0;
    float maxHealthBase = 0;
    float attackBase = 0;
    float speedBase = 0;      // units a second
    float generationTime = 0; // story seconds
    double deathTime = 0;     // game seconds
    Vec3 savedPosition{0};
    float modelYaw = 0;        // degrees
    Vec3 modelHeading{0};      // of modelYaw, on the ground
    bool headingKnown = false; // whether modelHeading may stand in for modelYaw: see FacesNearly
    uint32_t moveCount = 0;
    std::optional<VoidHole> hole;
    Tween appearTween;
    Tween knockBackTween;
    bool pushed = false; // whether knockBackTween may still be playing
    RoutineHandle hitEffect;
    bool listed = false; // as its object's enemy, for Above
};
