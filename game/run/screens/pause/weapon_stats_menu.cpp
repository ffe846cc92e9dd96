/*
 * Pairs the rows already laid out with the damage shares, in the order SkillManager gives them. No
 * row is created, so the layout limits how many weapons can appear.
 */
#include "game/run/screens/pause/weapon_stats_menu.h"

#include "engine/assets/fields.h"
#include "framework/core/ui/ui_manager_base.h"
#include "game/run/screens/pause/weapon_stats_item.h"
#include "game/skills/skill_manager.h"

REGISTER_COMPONENT(WeaponStatsMenu);

void WeaponStatsMenu::Describe(Fields& fields) {
    fields.Bind("weaponRows", weaponRows);
    fields.Action("Hide", this, &WeaponStatsMenu::Hide);
}

void WeaponStatsMenu::OnShow() {
    SkillManager& skills = SkillManager::Instance();
    const std::vector<WeaponStatsItem*> weaponStatsItems = weaponRows->FindAllInChildren<WeaponStatsItem>();
    auto row = weaponStatsItems.begin();
    for (const auto& [weapon, share] : skills.GetTotalDamagesDeliveredByWeapons()) {
        // Weapons past the last row are passed over.
        if (row != weaponStatsItems.end()) (*row++)->Init(skills.GetWeaponIcon(weapon), share);
    }
    // An earlier show may have filled the rows left over: with five rows and three weapons, the
    // last two are hidden.
    for (; row != weaponStatsItems.end(); ++row) (*row)->Init();
}

void WeaponStatsMenu::Hide() {
    UiManagerBase::Main().Hide(*this, true, true);
}
