/*
 * Puts one skill's texts, icon, kind labels and stars into the scene objects bound in Describe.
 * Each setter overwrites what the pooled widget showed before, and SetLevel also kills the tweens
 * left on its stars. SetLevel leaves the blinking star in targetStar, through which SkillButton
 * later stops the blink and animates the choice.
 */
#include "game/run/screens/skills/skill_ui_element.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/skin/palette.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "game/run/screens/skills/skill_looks.h"

namespace {

constexpr float BLINK_DURATION = 0.4f; // real seconds, each way

} // namespace

void SkillUiElement::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields.Bind("nameText", nameText);
    fields.Bind("descriptionText", descriptionText);
    fields.Bind("iconImage", iconImage);
    fields.Bind("stars", stars);
    fields.Bind("weaponIcon", weaponIcon);
    fields.Bind("boosterIcon", boosterIcon);
}

void SkillUiElement::SetSkillType(SkillType skillType, bool isEvo, bool isDefaultBooster) {
    const Palette& look = SkillLooks::Of(skillType, isEvo, isDefaultBooster);
    for (Box* box : Object().FindAllInChildren<Box>()) {
        // Boxes without the tag keep their own palette.
        if (box->Object().HasTag("SkillColored")) box->SetPalette(look.name);
    }
    weaponIcon->SetActive(skillType == SkillType::WEAPON);
    // A default booster shows neither of the two labels.
    boosterIcon->SetActive(skillType == SkillType::BOOSTER && !isDefaultBooster);
    // An evolution keeps the weapon's tag, which then says what the weapon has become.
    if (Text* tag = weaponIcon->FindInChildren<Text>()) {
        tag->SetText(isEvo ? LocalizationUtils::GetLocalizedString("InGame", "kind.evolved", "EVOLVED")
                           : LocalizationUtils::GetLocalizedString("InGame", "kind.weapon", "WEAPON"));
        // A bare word, as in a chest's list, takes its kind's colour; one on a tag keeps the tag's.
        if (tag == weaponIcon->Find<Text>()) tag->SetColor(look.light);
    }
}

void SkillUiElement::SetText(std::string name, std::string description) {
    nameText->SetText(std::move(name));
    descriptionText->SetText(std::move(description));
}

void SkillUiElement::SetIcon(std::string_view icon) {
    iconImage->SetIcon(icon);
}

void SkillUiElement::SetLevel(int level, bool isEvo, bool blink) {
    // Cleared first, since a reused widget may get no blinking star this time and must not keep
    // the last one.
    targetStar = nullptr;
    stars->Child("Container").SetActive(level > 0 && !isEvo);
    stars->Child("EvoContainer").SetActive(level > 0 && isEvo);
    if (level <= 0) return;

    const SceneObject& container = stars->Child(isEvo ? "EvoContainer" : "Container");
    // At level 3 without evolution, stars 0 to 2 are lit and star 2 may blink. An evolved skill
    // lights star 0 alone, whatever its level.
    const int litCount = isEvo ? 1 : level;
    for (int index = 0; index < container.ChildCount(); ++index) {
        Graphic& star = container.Child(index).Get<Graphic>("Active");
        // Both the graphic and its object are cleared, because the blink runs on the first and the
        // scaling of a chosen star on the second.
        Tween::KillAll(star);
        Tween::KillAll(star.Object());
        star.Object().SetLocalScale(1);
        star.SetAlpha(index < litCount ? 1 : 0);
        if (blink && index == litCount - 1) BlinkingStar(star);
    }
}

void SkillUiElement::BlinkingStar(Graphic& star) {
    targetStar = star;
    // Starts dark, so that the yoyo swings over the full way between 0 and 1.
    star.SetAlpha(0);
    Tween::Fade(star, 1, BLINK_DURATION).Ease(Ease::IN_OUT_SINE).Yoyo().Forever().RealTime();
}
