// The base of every shot that is fired at the hero. It hurts him once, bounces off barriers, and may be fragile enough
// to be shot down. It does not fly or age by itself: a subclass calls what it needs from its physics step.
#pragma once

#include "game/skills/projectiles/projectile_controller.h"

class EnemyProjectileController : public ProjectileController {
public:
    // Begins a flight. Its damage is fixed now, by the difficulty of the moment.
    void SetValues(Vec3 startPosition);
    using ProjectileController::SetValues;
    // Wears down a shot that has `recycleByHit`; DESTROY ends it at once. Any other shot ignores this.
    void Hit(float damagePower);
    // Keeps its heading, at the current speed.
    void OnMovement() override;

    void Describe(Fields& fields) override;
    // Ends the tweens of its object. An override calls this too.
    void OnRecycle() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    // Resets age, health and flags for a new flight.
    virtual void Init();
    virtual void AppearProjectile() {}
    // Called on every step once its lifetime is over.
    virtual void DisappearProjectile() { disappearing = true; }
    virtual void AddDestroyEffect();

    // Ages it.
    void CheckLifeTime(float deltaTime);
    // Returns it to the pool, without an effect, once it has left the screen.
    void GetOutOfScreenCheck() override;
    void Recycle();

    float damage = 1;    // before the difficulty
    float speed = 0;     // units a second
    float knockback = 1; // the push that the hero gets
    float maxHealth = 1;
    bool reflectByWall = true;
    bool recycleByHit = false; // can be shot down, and bursts on the hero

    float currentDamage = 0;
    float time = 0; // seconds since it was fired
    bool disappearing = false;
    bool hitPlayer = false;
};
