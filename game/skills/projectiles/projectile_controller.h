// The base of every shot, the hero's and the enemies': speed, aim, pierce budget and the list of enemies hit lately.
// It does not move or hit by itself; a subclass calls what it needs from its own hooks. The hero's shots usually
// start from ContactProjectile, AreaProjectile or BulletProjectile.
#pragma once

#include "framework/core/pools/reusable_object.h"
#include "game/skills/projectiles/projectile_group.h"

class Body;
class EnemyController;
class Trail;
class Weapon;
class WeaponController;

class ProjectileController : public ReusableObject {
public:
    static constexpr float HIT_INTERVAL = 0.5f; // seconds between two hits of a fire
    static constexpr float DESTROY = -1;        // the power of a hit that ends any shot

    // Sets it up for a new flight of that weapon. The group may be null.
    virtual void SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition);

    // Faces a point, turned by `offset` degrees, and flies that way. It stays level unless `followYPos`.
    virtual void SetAngle(Vec3 targetPos, float offset = 0, bool followYPos = false);
    virtual void SetTarget(Vec3 targetPos, float offset = 0, bool followYPos = false);
    // Aims at where an enemy or the hero will be when the shot has come from `refPos`.
    void SetTargetPosition(Vec3 refPos, const SceneObject& target, int iterationNum = 1);
    // Keeps it flying along its heading.
    virtual void OnMovement() { InitVelocity(); }

    // Spends pierce budget if `recycleByHit`, and ends the shot when none is left.
    void Hit(float damagePower, bool recycleByHit = false);
    // Null unless the collider is an enemy's.
    static EnemyController* EnemyOf(const Collider& collider);
    void ResetTrail();
    Trail* GetTrail() const { return trail.Get(); }

    // Binds the optional field "trail". An override calls this first.
    void Describe(Fields& fields) override;
    // Takes the body. An override calls this first.
    void OnCreate() override;
    // Keeps `savedPosition` up to date. An override that does not call it leaves that at the start point.
    void PhysicsStep() override;

protected:
    // Places it, with its sphere collider down on the ground.
    virtual void SetStartPosition(Vec3 position, float yScale);
    void InitVelocity();
    // Recycles its group once it has left the screen.
    virtual void GetOutOfScreenCheck();
    bool IsOutOfScreen() const;

    // Damages the enemy, knocks it away from `savedPosition`, and pays its attack out of the budget.
    virtual void HitEnemy(EnemyController& enemy, bool recycleByHit);
    // Sweeps a sphere back over the last step and hits the first thing there, for shots too fast for a trigger.
    virtual void Raycasting(bool recycleByHit, bool useModelScale);
    // The spark of a blade that struck at that height.
    static void ShowHitEffect(const Collider& enemy, float height);
    static void BreakBox(SceneObject& box);

    bool CheckEnemyInList(const SceneObject& enemy) const;
    void AddEnemyToList(SceneObject& enemy);
    // Ages the hit list, and drops the entries that have reached `maxLifeTime`.
    void UpdateEnemyInCollisionList(float maxLifeTime, float deltaTime);

    // Mirrors the velocity on a wall, by its yaw.
    void ChangeMovementDirection(const SceneObject& wall);
    // The same on a side of the screen, unless `isInReflectState`, which it sets.
    void RandomReflect(int index);

    Vec3 targetFixedPos{0}; // the point last aimed at
    Ref<WeaponController> weaponController;
    ProjectileGroupPtr projectileGroup;
    std::shared_ptr<Weapon> weapon;
    Ref<Trail> trail;
    float lifeTime = 0;      // seconds, for a subclass's own timing
    float currentSpeed = 0;  // units a second
    float currentHealth = 0; // what is left of the pierce budget
    bool isInReflectState = false;
    Vec3 savedPosition{0};
    Ref<Body> rigidbody; // empty for an area that has none

private:
    struct RecentHit {
        ObjectUse enemy;
        float age = 0; // seconds
    };

    void Reflect(float wallYaw);
    void ForgetRecentHits();

    std::vector<RecentHit> enemiesInCollision; // oldest first
    // Their objects, side by side for a quick search: only an entry whose place matches is asked whether its use goes
    // on.
    std::vector<const SceneObject*> hitPlaces;
    LayerMask enemyLayer;
};
