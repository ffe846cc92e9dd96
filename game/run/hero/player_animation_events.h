// The only way to the hero's animator: its parameters, the two upper-body layers, the hands on the gun, and what the
// clips' events set off.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/singleton.h"

#include <string_view>

class Animator;

class PlayerAnimationEvents final : public Component, public Singleton<PlayerAnimationEvents> {
public:
    // How the hands hold the main weapon.
    NESTED_ENUM(IkState, UNKNOWN = 0, REVOLVER = 1, MINI_GUN = 2, SHOTGUN = 3, VOID_GUN = 4, LIGHT_SWORD = 5,
                KNIFE = 6);

    static constexpr int RIFLE_LAYER = 1;
    static constexpr int SWORD_LAYER = 2;

    void SetAnimatorBoolParameter(std::string_view name, bool value);
    void SetAnimatorTrigger(std::string_view name);
    void SetAnimationSpeed(std::string_view name, float speed);
    void SetAnimationLayerWeight(int layer, float weight);
    void SetHandState(IkState state);
    // Twists the torso.
    void SetBodyAngle(Vec3 angle);
    // Blends one firing layer in, and speeds its clip up (by the float `clipName`) to fit the weapon's cooldown.
    void SetHandAnimationInFiring(float animationDuration, std::string_view clipName, float weaponCooldown,
                                  int layerNum, Vec3 bodyAngle, float weight);
    // While the rifle layer shows, turns the shoulders back against the torso's twist.
    void RotateSpinInRifle(Vec3 bodyAngle);
    void RotateHeadInSword(Vec3 bodyAngle);

    // The clips' events.
    void SetSwordProjectile();
    void SwordEnd();
    void OnDeathStart();
    void OnReviveEnd();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Start() override;

private:
    void OnGamePreInit();
    void DropFiringLayers();
    void RestorePose();

    Ref<Animator> animator;
    Ref<SceneObject> revolverRightHandPos;
    Ref<SceneObject> minigunRightHandPos;
    Ref<SceneObject> minigunLeftHandPos;
    Ref<SceneObject> knife; // the one in his hand: the weapon itself only throws
    Tween layerBlend;
    bool playerIsDead = false;
};
