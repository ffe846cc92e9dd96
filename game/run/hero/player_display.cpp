/*
 * Turns numbers into what floats over the hero: a health bar, a cooldown gauge and a level-up
 * label. ShowHealth draws the share it is given, while ShowCooldown asks SkillManager for the main
 * weapon on each call. Once ShowCooldown has hidden the gauge it returns early until Reset shows
 * it again.
 */
#include "game/run/hero/player_display.h"

#include "engine/assets/fields.h"
#include "engine/effects/labels/world_bar.h"
#include "engine/effects/labels/world_text.h"
#include "engine/scene/scene_object.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/utils/v_color.h"
#include "game/skills/skill_manager.h"
#include "game/skills/weapon.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(PlayerDisplay);

namespace {

constexpr Color DYING{1, 0, 0, 1};
constexpr Color HEALTHY{0, 1, 0.08f, 1};
constexpr float LEAST_FILL = 0.01f;
constexpr float REDDEST_FILL = 0.1f; // below this the colour stays as it is
constexpr float COOLDOWN_LAG = 0.1f; // seconds

} // namespace

void PlayerDisplay::Describe(Fields& fields) {
    fields.Bind("healthBar", healthBar);
    fields.Bind("cooldownIndicator", cooldownIndicator);
    fields.Bind("levelUpText", levelUpText);
}

void PlayerDisplay::Reset() {
    cooldownIndicator->Object().SetActive(true);
    levelUpTween.Kill();
    levelUpText->Object().SetActive(false);
}

void PlayerDisplay::ShowHealth(float share) {
    // A share of 0.002 is drawn as 0.01, so a living hero never seems to have an empty bar.
    healthBar->fill = share > 0 ? std::max(share, LEAST_FILL) : 0;
    healthBar->color = VColor::LABColor::Lerp(DYING, HEALTHY, std::max(share, REDDEST_FILL));
}

void PlayerDisplay::ShowCooldown() {
    if (!cooldownIndicator->Object().IsActiveSelf()) return;
    const WeaponController* main = SkillManager::Instance().GetMainWeaponController();
    const float cooldown = main ? main->GetWeapon().Cooldown() : 0;
    // The division below needs a cooldown other than zero.
    if (cooldown == 0) return cooldownIndicator->Object().SetActive(false);

    const float ratio = main->GetTimeInCooldown() / cooldown;
    const auto setFill = [this](float fill) { cooldownIndicator->fill = fill; };
    // Two tweens at once would both write the fill.
    cooldownTween.Kill();
    // A ratio of at most 0.01 shows at once; a larger one is approached from whatever the gauge
    // shows now.
    if (ratio <= LEAST_FILL)
        setFill(ratio);
    else
        cooldownTween = Tween::Value(*this, cooldownIndicator->fill, ratio, COOLDOWN_LAG, setFill);
}

void PlayerDisplay::ShowLevelUp() {
    SceneObject& label = levelUpText->Object();
    label.SetActive(true);
    label.SetLocalPosition({0, -0.5f, 0});
    levelUpText->SetText(LocalizationUtils::GetLocalizedString("Arena", "level-up", "LEVEL UP!"));
    levelUpText->color.a = 0;

    const auto setAlpha = [this](float alpha) { levelUpText->color.a = alpha; };
    levelUpTween.Kill();
    // The fades and the wait take 0.05 + 0.225 + 0.125 = 0.4 seconds, exactly as long as the rise
    // that starts with them.
    levelUpTween = Tween::Sequence(*this)
                       .Then(Tween::Value(*this, 0.0f, 1.0f, 0.05f, setAlpha).Linear())
                       .Wait(0.225f)
                       .Then(Tween::Value(*this, 1.0f, 0.0f, 0.125f, setAlpha).Linear())
                       .At(0, Tween::MoveLocal(label, Axis::Y, 0.8f, 0.4f))
                       .OnComplete([this] { levelUpText->Object().SetActive(false); });
}
