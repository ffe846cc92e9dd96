// One card of the level-up choice.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "game/run/screens/skills/skill_ui_element.h"

class Button;
struct Palette;

class SkillButton final : public SkillUiElement {
public:
    void Describe(Fields& fields) override;
    void SetSkillType(SkillType skillType, bool isEvo, bool isDefaultBooster) override;

    Button& GetButton() const;
    void DisableAllEvoIcons();
    // Adds a weapon that this booster can evolve. With `hasEffect` the evolution is ready, and the icon pulses.
    void SetEvoIcon(bool hasEffect, std::string_view icon);
    // Sets the icon floating.
    void Animate();
    // Once the player has chosen: lights this card up, or dims it.
    void SetSelected(bool selected);

private:
    void OnCreate() override;
    void OnRecycle() override;

    Color initialDisplayColor;
    float unselectedAlpha = 0.5f;
    Ref<Graphic> selectedHalo;
    Ref<Graphic> center; // the panel behind the name
    Ref<Graphic> stripes;
    Ref<SceneObject> evo;
    Vec2 initialIconPosition;
    const Palette* targetTypeData = nullptr; // the colours of its kind of skill
};
