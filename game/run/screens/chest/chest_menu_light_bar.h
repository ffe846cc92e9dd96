// One bar of light out of an opened chest. Skill icons stream up it until it stops on its reward.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/skill_ui_data.h"

class CanvasGroup;
class Graphic;
class RectTransform;

class ChestMenuLightBar final : public Component {
public:
    void Describe(Fields& fields) override;

    // Dark, and without its reward.
    void PreInit();
    // Starts it spinning through `choices`.
    void Init(const std::vector<SkillUiItem>& choices, const SkillUiItem& chosen);
    // Stops it on the chosen skill.
    void EndAnimation();

private:
    Routine Spin();
    // Goes round `items` without end.
    const SkillUiItem& GetNextUpgrade();
    void ShowNextUpgrade(const SceneObject& slot);
    void FadeSlots();

    Ref<Graphic> bar;
    Ref<RectTransform> container; // a column of icon slots
    Ref<CanvasGroup> selectedItem;
    std::vector<SkillUiItem> items;
    size_t currentItemIndex = 0;
    SkillUiItem chosenItem;
};
