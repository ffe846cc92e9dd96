/*
 * Answers three yes-or-no questions from live manager state and stores nothing, so an answer can
 * change from one call to the next. Each one first asks whether its own feature is unlocked, and
 * the evolve and equipment answers also turn false once the player has passed a fixed limit. The
 * shop and equipment answers exclude each other, because the shop's needs equipment to be still
 * locked.
 */
#include "game/progression/tutorials/player_hand_holding_manager.h"

#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"

namespace {

// A player who is beyond these is left alone.
constexpr int LAST_GUIDED_EVOLVE_LEVEL = 5;
constexpr int LAST_GUIDED_CHAPTER = 2;

} // namespace

bool PlayerHandHoldingManager::ShouldForceEvolve() {
    const EvolveManager& evolve = EvolveManager::Instance();
    return UnlockManager::IsUnlocked(EvolveManager::UNLOCKABLE_NAME) &&
           evolve.GetEvolveRegularLevel() <= LAST_GUIDED_EVOLVE_LEVEL && evolve.IsRegularEvolvePossible();
}

bool PlayerHandHoldingManager::ShouldForceEquipmentMenu() {
    if (!UnlockManager::IsUnlocked(EquipmentManager::UNLOCKABLE_NAME)) return false;
    // The comparison is strict: two unlocked chapters still pass, and a third ends the guidance.
    if (ChapterManager::Instance().GetUnlockedChapterCount() > LAST_GUIDED_CHAPTER) return false;
    const EquipmentManager& equipment = EquipmentManager::Instance();
    return equipment.IsAnyBetterEquipmentAvailableForEquippedItems(true) ||
           equipment.IsAnyUpgradePossibleForEquippedItems();
}

bool PlayerHandHoldingManager::ShouldForceShop() {
    const UserManager& user = UserManager::Instance();
    return UnlockManager::IsUnlocked(Unlockable::SHOP) &&
           !UnlockManager::IsUnlocked(EquipmentManager::UNLOCKABLE_NAME) &&
           (user.GetCommonKey() > 0 || user.GetEliteKey() > 0);
}
