/*
 * Dresses a pooled level-up card and runs its motions: the swaying icon, the pulsing evolution
 * icons and the star that answers the choice. SetSkillType must come before SetSelected, which
 * reads the palette pointer stored there. The sways and pulses repeat forever, so it falls to
 * OnRecycle to end them. The tweens run in real time, because the menu pauses the game while its
 * cards are up.
 */
#include "game/run/screens/skills/skill_button.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/skin/palette.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_random.h"
#include "game/run/screens/skills/skill_looks.h"

REGISTER_COMPONENT(SkillButton);

namespace {

constexpr float FLOAT_HEIGHT = 7; // canvas units to either side
constexpr float TILT = 2;         // degrees to either side
constexpr float EVO_PULSE_SCALE = 1.15f;
constexpr float CHOSEN_STAR_SCALE = 1.5f;

// Real seconds
constexpr float FLOAT_DURATION = 3;
constexpr float TILT_DURATION = 1.5f;
constexpr float MAX_SWAY_DELAY = 0.25f;
constexpr float EVO_PULSE_DURATION = 0.4f;
constexpr float CHOSEN_STAR_DURATION = 0.3f;
constexpr float STAR_FADE_DURATION = 0.1f;

// Shares of those durations, so that the cards drift out of step
constexpr float FLOAT_RANGE = 0.1f;
constexpr float TILT_RANGE = 0.25f;

// `range` is the full width of the spread: 3 seconds with a range of 0.1 gives 2.85 to 3.15.
float Randomize(float base, float range) {
    return base * VRandom::Range(1 - range / 2, 1 + range / 2);
}

// The random delay separates the starts as well, since different durations alone would still let
// all the icons set off together.
void Sway(const Tween& motion) {
    motion.Ease(Ease::IN_OUT_SINE).Yoyo().Forever().Delay(VRandom::Range(0.0f, MAX_SWAY_DELAY)).RealTime();
}

// Icons are told from decoration by name alone, so an icon renamed in the scene would no longer be
// switched off or handed out.
bool IsEvoIcon(const SceneObject* child) {
    return child->Name().starts_with("Icon");
}

} // namespace

void SkillButton::Describe(Fields& fields) {
    SkillUiElement::Describe(fields);
    DescribeColor(fields, "initialDisplayColor", initialDisplayColor);
    fields("unselectedAlpha", unselectedAlpha);
    fields.Bind("selectedHalo", selectedHalo);
    fields.Bind("center", center);
    fields.Bind("stripes", stripes);
    fields.Bind("evo", evo);
}

void SkillButton::OnCreate() {
    // Read before any sway moves the icon, so that a reused card floats about the same centre and
    // not about the point where its last motion stopped.
    initialIconPosition = iconImage->GetRectTransform().GetAnchoredPosition();
}

void SkillButton::OnRecycle() {
    Tween::KillAll(iconImage->Object());
    if (targetStar) Tween::KillAll(*targetStar);
    DisableAllEvoIcons();
    // The card outlives its use, and a listener left on it would fire along with the one added for
    // its next skill.
    GetButton().onClick.RemoveListeners(this);
}

void SkillButton::SetSkillType(SkillType skillType, bool isEvo, bool isDefaultBooster) {
    SkillUiElement::SetSkillType(skillType, isEvo, isDefaultBooster);
    targetTypeData = &SkillLooks::Of(skillType, isEvo, isDefaultBooster);
    // From here on, undoes what SetSelected did to the card in its previous use.
    Object().Get<CanvasGroup>().SetAlpha(1);
    selectedHalo->SetAlpha(0);
    center->SetColor(initialDisplayColor);
    stripes->SetAlpha(0);
}

Button& SkillButton::GetButton() const {
    return Object().Get<Button>();
}

void SkillButton::DisableAllEvoIcons() {
    for (SceneObject* child : evo->Children()) {
        Tween::KillAll(*child);
        // Decoration is switched on and icons off, because SetEvoIcon takes an inactive icon as a
        // free one.
        child->SetActive(!IsEvoIcon(child));
    }
    evo->SetActive(false);
}

void SkillButton::SetEvoIcon(bool hasEffect, std::string_view icon) {
    evo->SetActive(true);
    const auto free = std::ranges::find_if(
        evo->Children(), [](const SceneObject* child) { return IsEvoIcon(child) && !child->IsActiveSelf(); });
    // With every icon taken, the extra one is logged and not shown.
    if (free == evo->Children().end()) return VDebug::Log("Icons are not enought");

    SceneObject& mark = **free;
    mark.SetActive(true);
    mark.GetInChildren<Image>().SetIcon(icon);
    // A pulse may have been killed halfway, so the scale is set back before a new one starts from
    // it.
    mark.SetLocalScale(1);
    if (hasEffect)
        Tween::Scale(mark, EVO_PULSE_SCALE, EVO_PULSE_DURATION).Ease(Ease::OUT_SINE).Yoyo().Forever().RealTime();
}

void SkillButton::Animate() {
    RectTransform& icon = iconImage->GetRectTransform();
    // Starts at one end of the path, so that the yoyo swings evenly about the resting place: for a
    // y of 100, between 93 and 107.
    icon.SetAnchoredPosition(initialIconPosition - Vec2(0, FLOAT_HEIGHT));
    Sway(Tween::MoveAnchored(icon, Axis::Y, initialIconPosition.y + FLOAT_HEIGHT,
                             Randomize(FLOAT_DURATION, FLOAT_RANGE)));
    icon.Object().SetLocalEulerAngles({0, 0, -TILT});
    Sway(Tween::RotateLocal(icon.Object(), {0, 0, TILT}, Randomize(TILT_DURATION, TILT_RANGE)));
}

void SkillButton::SetSelected(bool selected) {
    // The blink has to stop first, or it would go on changing the alpha that is set below.
    if (targetStar) Tween::KillAll(*targetStar);
    if (!selected) {
        Object().Get<CanvasGroup>().SetAlpha(unselectedAlpha);
        if (targetStar) Tween::Fade(*targetStar, 0, STAR_FADE_DURATION).Linear().RealTime();
        return;
    }
    center->SetColor(targetTypeData->lip);
    stripes->SetColor(targetTypeData->light);
    selectedHalo->SetAlpha(1);
    // A card at level 0 has no star to shrink back into place, as SetLevel left the reference
    // null.
    if (!targetStar) return;
    targetStar->SetAlpha(1);
    targetStar->Object().SetLocalScale(CHOSEN_STAR_SCALE);
    Tween::Scale(targetStar->Object(), 1, CHOSEN_STAR_DURATION).Ease(Ease::IN_QUAD).RealTime();
}
