#include "tools/playtest/driver/autopilot/card_choice.h"

#include <algorithm>

#include "game/data/skills/skill_config.h"
#include "game/skills/skill_manager.h"

namespace {

// With fewer than these, another weapon does more than another level.
constexpr size_t ENOUGH_WEAPONS = 3;

int WeaponAppeal(const SkillUiItem& card) {
    if (card.isEvo) return 100;
    if (card.level > 1) return 60 + card.level;
    return SkillManager::Instance().Weapons().size() < ENOUGH_WEAPONS ? 70 : 40;
}

int BoosterAppeal(const SkillUiItem& card) {
    if (card.isDefaultBooster) return card.boosterType == BoosterType::HEALTH ? 2 : 1;

    const SkillConfig& config = SkillConfig::Get();
    if (card.level == 1 && config.CanEvo(card.boosterType)) {
        for (WeaponType weapon : config.GetWeaponCanEvo(card.boosterType)) {
            // The nearer the weapon is to its last level, the more pressing its booster becomes.
            if (const Weapon* owned = SkillManager::Instance().GetWeapon(weapon)) return 35 + 8 * owned->Level();
        }
    }
    if (card.boosterType == BoosterType::GAME_COIN) return 5;
    const bool addsDamage =
        card.boosterType == BoosterType::WEAPON_DAMAGE || card.boosterType == BoosterType::WEAPON_COOLDOWN;
    // A new booster takes a slot that an evolution may need.
    return (addsDamage ? 30 : 15) + (card.level > 1 ? 8 : 0);
}

} // namespace

size_t ChooseCard(std::span<const SkillUiItem> cards) {
    auto appeal = [](const SkillUiItem& card) {
        return card.skillType == SkillType::WEAPON ? WeaponAppeal(card) : BoosterAppeal(card);
    };
    return std::ranges::max_element(cards, {}, appeal) - cards.begin();
}
