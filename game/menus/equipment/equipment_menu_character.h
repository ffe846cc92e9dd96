// The hero of the equipment tab's preview. He strikes the pose of the worn main weapon, and holds its model, which
// dissolves into view; without a weapon he stands idle and empty-handed.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "game/data/equipment/equipment_types.h"

class Animator;

class EquipmentMenuCharacter final : public Component {
public:
    static constexpr float APPEAR_DURATION = 0.5f; // real seconds

    // The trigger of each weapon's pose; "idle" for every other type.
    static const char* GetAnimatorTrigger(EquipmentType weaponType);

    void Describe(Fields& fields) override;
    void SetState(EquipmentType weaponType);
    EquipmentType GetState() const { return currentState; }

private:
    using Models = std::vector<Ref<SceneObject>>;

    // The animator forgets its pose while the stage is put away.
    void OnEnable() override;
    void Update() override;
    void SetModelsActive(const Models& models, bool active);
    // From `dissolve` true: appearing out of nothing.
    void AnimateDissolve(SceneObject& target, bool dissolve, float duration);

    Models knifeModels;
    Models handgunModels;
    Models shotgunModels;
    Models lightSwordModels;
    Models singularityShooterModels;
    EquipmentType currentState = EquipmentType::UNKNOWN;
    Ref<Animator> animator;
    bool initialized = false;
};
