/*
 * Turns a weapon type into a pose and a visible model. SetState remembers the type, fires the
 * animator's trigger and goes through the five model lists, of which at most one matches; OnEnable
 * fires the trigger again from the remembered type. The animator is looked up by the first
 * SetState, and until then OnEnable and Update do nothing.
 */
#include "game/menus/equipment/equipment_menu_character.h"

#include "engine/animation/animator.h"
#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/render/models/model_renderer.h"
#include "engine/scene/scene_object.h"
#include "framework/core/input/input.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/utils/game_utils.h"

REGISTER_COMPONENT(EquipmentMenuCharacter);

const char* EquipmentMenuCharacter::GetAnimatorTrigger(EquipmentType weaponType) {
    switch (weaponType) {
    case EquipmentType::KNIFE: return "knife";
    // The triggers don't all follow the names of the types, as here and for VOID_GUN; they have to
    // match those set up in the animator.
    case EquipmentType::REVOLVER: return "handgun";
    case EquipmentType::SHOTGUN: return "shotgun";
    case EquipmentType::VOID_GUN: return "singularity-shooter";
    case EquipmentType::LIGHT_SWORD: return "light-sword";
    default: return "idle";
    }
}

void EquipmentMenuCharacter::Describe(Fields& fields) {
    fields("knifeModels", knifeModels);
    fields("handgunModels", handgunModels);
    fields("shotgunModels", shotgunModels);
    fields("lightSwordModels", lightSwordModels);
    fields("singularityShooterModels", singularityShooterModels);
}

void EquipmentMenuCharacter::OnEnable() {
    if (animator) animator->SetTrigger(GetAnimatorTrigger(currentState));
}

// A developer's key, to hold a pose still while it is looked at.
void EquipmentMenuCharacter::Update() {
    if (!Engine::IsDevelopment() || Engine::Input().IsTyping() || !animator) return;
    if (Input::GetKeyDown(Key::SPACE)) animator->speed = 0;
}

void EquipmentMenuCharacter::SetState(EquipmentType weaponType) {
    // Looked up once, even if nothing is found; the models are still switched without an animator.
    if (!std::exchange(initialized, true)) animator = Object().Find<Animator>();
    currentState = weaponType;
    if (animator) animator->SetTrigger(GetAnimatorTrigger(weaponType));
    // All five lists are set on every call, so the former weapon's model goes away; a type without
    // a list, such as UNKNOWN, hides them all.
    SetModelsActive(knifeModels, weaponType == EquipmentType::KNIFE);
    SetModelsActive(handgunModels, weaponType == EquipmentType::REVOLVER);
    SetModelsActive(shotgunModels, weaponType == EquipmentType::SHOTGUN);
    SetModelsActive(lightSwordModels, weaponType == EquipmentType::LIGHT_SWORD);
    SetModelsActive(singularityShooterModels, weaponType == EquipmentType::VOID_GUN);
}

void EquipmentMenuCharacter::SetModelsActive(const Models& models, bool active) {
    VDebug::Assert(!models.empty(), "Character weapon target models is null");
    for (const Ref<SceneObject>& model : models) {
        if (!model) continue;
        GameUtils::SetActive(*model, active);
        // Only appearing is animated; a model that is put away vanishes at once.
        if (active) AnimateDissolve(*model, true, APPEAR_DURATION);
    }
}

void EquipmentMenuCharacter::AnimateDissolve(SceneObject& target, bool dissolve, float duration) {
    const float from = dissolve ? 1 : 0;
    const float to = dissolve ? 0 : 1;
    for (ModelRenderer* renderer : target.FindAllInChildren<ModelRenderer>()) {
        // The tween's callback holds this pointer by value, which keeps the material alive for as
        // long as the tween may write to it.
        const std::shared_ptr<Material> material = renderer->OwnMaterial();
        Tween::KillAll(*renderer);
        // Set at once, so that the model is not seen whole before the tween's first step. At 1
        // nothing of it shows, at 0 all of it.
        material->dissolve = from;
        Tween::Value(*renderer, from, to, duration, [material](float amount) { material->dissolve = amount; })
            .Linear()
            .RealTime();
    }
}
