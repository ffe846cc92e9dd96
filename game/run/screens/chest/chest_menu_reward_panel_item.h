// One row in the list of a chest's rewards.
#pragma once

#include "engine/core/math.h"
#include "game/run/screens/skills/skill_ui_element.h"

class RectTransform;

class ChestMenuRewardPanelItem final : public SkillUiElement {
public:
    void Describe(Fields& fields) override;
    void SetSkillType(SkillType skillType, bool isEvo, bool isDefaultBooster) override;

private:
    void OnCreate() override;
    void OnRecycle() override;

    Ref<RectTransform> iconParent;
    Ref<SceneObject> rotatingDisk1;
    Ref<SceneObject> rotatingDisk2;
    // Taken once in OnCreate and left alone after that, so a reused row finds its icon's place
    // again after a default booster had it in the middle.
    Vec2 initialIconParentPosition;
};
