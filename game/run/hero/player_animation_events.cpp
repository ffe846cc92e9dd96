/*
 * Turns requests from the hero and his weapons into animator settings, and the events of the clips
 * into calls on the main weapon. A firing weapon blends in one upper-body layer and twists the
 * torso, and the rotation methods act only while their layer has weight. A death drops the layers
 * and stops the weapon; the end of the revival rebuilds the pose from the weapons he owns and lets
 * the weapon fire again. All of it shares one blend tween, which has to be killed before a layer's
 * weight is set for good.
 */
#include "game/run/hero/player_animation_events.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/level/level_controller.h"
#include "game/skills/skill_manager.h"
#include "game/skills/weapons/weapon_controller.h"

#include <stdexcept>

REGISTER_COMPONENT(PlayerAnimationEvents);

namespace {

constexpr float LAYER_BLEND_DURATION = 0.1f; // seconds
constexpr float REVIVED_SWORD_WEIGHT = 0.5f;
constexpr std::string_view SWORD_END = "SwordEnd"; // the animator's flag that a swing is over

bool OwnsAny(std::initializer_list<WeaponType> types) {
    return std::ranges::any_of(types,
                               [](WeaponType type) { return SkillManager::Instance().GetWeapon(type) != nullptr; });
}

WeaponController* MainWeapon() {
    return SkillManager::Instance().GetMainWeaponController();
}

} // namespace

void PlayerAnimationEvents::Describe(Fields& fields) {
    fields.Bind("revolverRightHandPos", revolverRightHandPos);
    fields.Bind("minigunRightHandPos", minigunRightHandPos);
    fields.Bind("minigunLeftHandPos", minigunLeftHandPos);
    fields.Bind("knife", knife);
    fields.Action("SetSwordProjectile", this, &PlayerAnimationEvents::SetSwordProjectile);
    fields.Action("SwordEnd", this, &PlayerAnimationEvents::SwordEnd);
    fields.Action("OnDeathStart", this, &PlayerAnimationEvents::OnDeathStart);
    fields.Action("OnReviveEnd", this, &PlayerAnimationEvents::OnReviveEnd);
}

void PlayerAnimationEvents::OnCreate() {
    animator = Object().Get<Animator>();
}

void PlayerAnimationEvents::Start() {
    EventManager::AddListener<Events::GameState::GamePreInit>(this, &PlayerAnimationEvents::OnGamePreInit);
}

// He starts empty-handed; the main weapon sets its pose as soon as it is made.
void PlayerAnimationEvents::OnGamePreInit() {
    playerIsDead = false;
    // Also ends a blend that the last run left unfinished.
    DropFiringLayers();
    LevelController::Instance().ActiveSword(WeaponType::LIGHT_SWORD, false);
    SetBodyAngle(Vec3(0));
    SetHandState(IkState::UNKNOWN);
}

void PlayerAnimationEvents::SetAnimatorBoolParameter(std::string_view name, bool value) {
    animator->SetBool(name, value);
}

void PlayerAnimationEvents::SetAnimatorTrigger(std::string_view name) {
    animator->SetTrigger(name);
}

void PlayerAnimationEvents::SetAnimationSpeed(std::string_view name, float speed) {
    animator->SetFloat(name, speed);
}

void PlayerAnimationEvents::SetAnimationLayerWeight(int layer, float weight) {
    animator->SetLayerWeight(layer, weight);
}

void PlayerAnimationEvents::DropFiringLayers() {
    // A blend still running would raise its layer again after the zeroes below.
    layerBlend.Kill();
    SetAnimationLayerWeight(RIFLE_LAYER, 0);
    SetAnimationLayerWeight(SWORD_LAYER, 0);
}

void PlayerAnimationEvents::SetHandState(IkState state) {
    if (!IsDeclared(state)) throw std::out_of_range("state: " + EnumName(state));
    const bool revolver = state == IkState::REVOLVER;
    const bool minigun = state == IkState::MINI_GUN;
    // The choice matters only for the two guns that use hand targets. In the other states both
    // weights are 0, and the clips move the arms.
    const Ref<SceneObject>& rightHandPos = revolver ? revolverRightHandPos : minigunRightHandPos;
    const float rightHandIKWeight = revolver || minigun ? 1 : 0;
    const float leftHandIKWeight = minigun ? 1 : 0;
    animator->SetHandTarget(Animator::Side::RIGHT, rightHandPos.Get(), rightHandIKWeight);
    animator->SetHandTarget(Animator::Side::LEFT, minigunLeftHandPos.Get(), leftHandIKWeight);
    // Set on each change of state, so leaving KNIFE hides the knife without a call of its own.
    knife->SetActive(state == IkState::KNIFE);
}

// Without a twist the clips have the torso to themselves again.
void PlayerAnimationEvents::SetBodyAngle(Vec3 angle) {
    // A zero angle means no override rather than an override of zero, and it frees the spin and
    // the head too, which the other two rotation methods may have turned.
    if (angle != Vec3(0)) return animator->OverrideRotation("body", angle);
    for (const char* part : {"body", "spin", "head"}) animator->OverrideRotation(part, std::nullopt);
}

void PlayerAnimationEvents::SetHandAnimationInFiring(float animationDuration, std::string_view clipName,
                                                     float weaponCooldown, int layerNum, Vec3 bodyAngle, float weight) {
    // Starts at 1, so the weight of the base layer is never touched. The other layers drop at
    // once, and only the chosen one is blended.
    for (int layer = 1; layer < animator->LayerCount(); ++layer) {
        if (layer != layerNum) SetAnimationLayerWeight(layer, 0);
    }
    layerBlend.Kill();
    // Starts from the present weight, so that a shot fired in the middle of a blend causes no
    // jump.
    layerBlend = Tween::Value(*this, animator->GetLayerWeight(layerNum), weight, LAYER_BLEND_DURATION,
                              [this, layerNum](float blended) { SetAnimationLayerWeight(layerNum, blended); });
    SetBodyAngle(bodyAngle);
    // A clip of 0.6 s with a cooldown of 0.4 s plays at 1.5, and so ends just as the next shot is
    // due. With a cooldown of 1 s it plays at its normal speed, and a cooldown of 0 is kept out of
    // the division.
    const bool isTooLong = weaponCooldown > 0 && weaponCooldown < animationDuration;
    SetAnimationSpeed(clipName, isTooLong ? animationDuration / weaponCooldown : 1);
}

void PlayerAnimationEvents::RotateSpinInRifle(Vec3 bodyAngle) {
    if (animator->GetLayerWeight(RIFLE_LAYER) <= 0) return;
    animator->OverrideRotation("body", bodyAngle); // a death has let go of it
    // Only the turn about the vertical axis is undone: a body yaw of 30 degrees gives the spin
    // -30, while pitch and roll stay.
    animator->OverrideRotation("spin", Vec3(0, -bodyAngle.y, 0));
}

void PlayerAnimationEvents::RotateHeadInSword(Vec3 bodyAngle) {
    if (animator->GetLayerWeight(SWORD_LAYER) > 0) animator->OverrideRotation("head", bodyAngle);
}

void PlayerAnimationEvents::SetSwordProjectile() {
    // The clip decides the moment of the blow. There may be no main weapon, so the pointer is
    // checked here and in the other events.
    if (WeaponController* weapon = MainWeapon()) weapon->Fire();
}

void PlayerAnimationEvents::SwordEnd() {
    SetAnimatorBoolParameter(SWORD_END, true);
}

void PlayerAnimationEvents::OnDeathStart() {
    // Remembered for OnReviveEnd, which does nothing unless a death came first.
    playerIsDead = true;
    DropFiringLayers();
    if (WeaponController* weapon = MainWeapon()) weapon->StopFiring();
}

void PlayerAnimationEvents::OnReviveEnd() {
    // Reads and clears the flag in one step, so a second event after the same death is ignored.
    if (!std::exchange(playerIsDead, false)) return;
    // The pose comes back before the weapon starts again, because firing builds on the layers and
    // hands set here.
    RestorePose();
    if (WeaponController* weapon = MainWeapon()) weapon->ResetWeaponFiring();
    animator->Play("Running");
}

// Brings back the hands and layers that the death took away. The branches are tried in order and
// the first owned weapon decides, so the order matters if he owns several of them.
void PlayerAnimationEvents::RestorePose() {
    using enum WeaponType;
    if (OwnsAny({REVOLVER})) {
        SetHandState(IkState::REVOLVER);
    } else if (OwnsAny({EVO_REVOLVER})) {
        SetHandState(IkState::MINI_GUN);
    } else if (OwnsAny({SHOTGUN, EVO_SHOTGUN, VOID_GUN, EVO_VOID_GUN})) {
        SetHandState(IkState::SHOTGUN);
        // Set at once instead of blended, as RotateSpinInRifle does nothing while this weight is
        // 0.
        SetAnimationLayerWeight(RIFLE_LAYER, 1);
        if (const WeaponController* weapon = MainWeapon()) weapon->SetRotationOffsetInAnimation();
    } else if (OwnsAny({LIGHT_SWORD, EVO_LIGHT_SWORD})) {
        SetHandState(IkState::LIGHT_SWORD);
        SetAnimationLayerWeight(SWORD_LAYER, REVIVED_SWORD_WEIGHT);
    } else if (OwnsAny({KNIFE, EVO_KNIFE})) {
        SetHandState(IkState::KNIFE);
    }
}
