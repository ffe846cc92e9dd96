// The level-up choice. Time stops, up to three cards offer a skill each, and choosing one is the only way out. The
// cards are named "Card1" to "Card3" from the left.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/skill_ui_data.h"

class SkillButton;

class UpgradeMenu final : public UiElement {
public:
    static std::string GetSkillName(std::string_view name, SkillType skillType);
    static std::string GetSkillLevelDescription(std::string_view name, int level, SkillType skillType);

    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

    // What the cards show, from the left; empty once one of them is chosen.
    std::span<const SkillUiItem> GetOpenChoices() const;

private:
    void Update() override;
    void AddCard(int index);
    Routine PopIn(Ref<SkillButton> card, float delay);
    Routine Choose(int index);

    Ref<SceneObject> upgrades;
    Ref<SceneObject> weapons;
    Ref<SceneObject> boosters;
    std::vector<SkillUiItem> choices;
    bool canSelectSkill = false;
};
