// Upgrading a piece, and taking its upgrades and merges back.
#include "framework/core/audio/audio_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/services/funnels/journey.h"
#include "game/data/equipment/equipment_config.h"
#include "game/data/events/mission_reports.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"

#include <climits>

namespace {

void CelebrateUpgrade() {
    AudioManager::Sfx().Play("game", "equipment-upgrade");
    Journey::Send("EquipmentUpgrade");
}

void Refund(const ItemList& items, Place place, bool quiet) {
    InventoryManager::Give(items, place, quiet,
                           LocalizationUtils::GetLocalizedString("PopUps", "rewards.refund", "Refund"));
}

} // namespace

// An id without a piece counts as being at its maximum, which makes IsUpgradePossible refuse it.
bool EquipmentManager::IsUpgradeMaxLevelReached(int id) const {
    const Piece piece = GetPiece(id);
    return !piece || piece->level >= MaxLevelOf(*piece);
}

// An unknown id costs 0 and so does not fail the coin check; the level and blueprint checks are
// the ones that turn it down.
std::int64_t EquipmentManager::GetUpgradeCoin(int id) const {
    const Piece piece = GetPiece(id);
    return piece ? EquipmentConfig::Get().GetUpgradeCoin(piece->level) : 0;
}

bool EquipmentManager::IsUpgradeCoinSufficient(int id) const {
    return UserManager::Instance().GetCoin() >= GetUpgradeCoin(id);
}

bool EquipmentManager::IsUpgradeBlueprintSufficient(int id) const {
    const Piece piece = GetPiece(id);
    return piece && GetBlueprint(piece->category) >= EquipmentConfig::Get().GetUpgradeBlueprint(piece->level);
}

bool EquipmentManager::IsUpgradePossible(int id) const {
    return !IsUpgradeMaxLevelReached(id) && IsUpgradeCoinSufficient(id) && IsUpgradeBlueprintSufficient(id);
}

bool EquipmentManager::IsAnyUpgradePossibleForEquippedItems() const {
    return std::ranges::any_of(GetEquippedPieces(),
                               [this](const Piece& piece) { return IsUpgradePossible(piece->id); });
}

// UpgradeInternal spends without asking, so the check must come before it.
void EquipmentManager::Upgrade(int id) {
    if (!VDebug::Assert(IsUpgradePossible(id), "Upgrading equipment is not possible.")) return;
    UpgradeInternal(*GetPiece(id));
    SaveAndCall();
    CelebrateUpgrade();
}

// INT_MAX means no target level, so coins, blueprints or the maximum level end the climb. The save
// and the event happen once even if nothing rose, the sound only after a real upgrade.
void EquipmentManager::UpgradeMax(int id) {
    const bool upgraded = UpgradeInternalTo(id, INT_MAX);
    SaveAndCall();
    if (upgraded) CelebrateUpgrade();
}

// Both prices belong to the level being left, so they are read before the level rises: a level 4
// piece pays the prices of level 4 and becomes level 5. Saving is left to the caller.
void EquipmentManager::UpgradeInternal(Equipment& piece) {
    const EquipmentConfig& config = EquipmentConfig::Get();
    UserManager::Instance().ConsumeCoin(config.GetUpgradeCoin(piece.level), Place::EQUIPMENT_UPGRADE);
    ConsumeBlueprintInternal(piece.category, config.GetUpgradeBlueprint(piece.level));
    ++piece.level;
    ReportTaskDone(MissionType::EQUIPMENT_UPGRADE);
    ReportStatReached(MissionType::EQUIPMENT_LEVEL, piece.level);
    ReportEquippedMinimums();
}

// Checks again before every step because each one spends. A level 3 piece with a target of 10 and
// means for two steps ends at level 5 and returns true. Nothing is saved here.
bool EquipmentManager::UpgradeInternalTo(int id, int level) {
    const Piece piece = GetPiece(id);
    if (!piece) return false;
    const int oldLevel = piece->level;
    while (piece->level < level && IsUpgradePossible(id)) UpgradeInternal(*piece);
    return piece->level > oldLevel;
}

// A piece starts at level 1, so a level 4 piece has paid for three upgrades and asks for the
// aggregate of 3. At level 1 there is nothing to refund.
ItemList EquipmentManager::GetRecycleRefund(const Equipment& piece) {
    if (piece.level == 1) return {};
    const EquipmentConfig& config = EquipmentConfig::Get();
    return {MakeItem(ItemType::COIN, config.GetAggregatedUpgradeCoin(piece.level - 1)),
            std::make_shared<BlueprintItem>(piece.category, config.GetAggregatedUpgradeBlueprint(piece.level - 1))};
}

ItemList EquipmentManager::GetRecycleResult(const Equipment& piece) {
    ItemList result = GetRecycleRefund(piece);
    result.insert(result.begin(), std::make_shared<EquipmentItem>(piece.quality, piece.type));
    // The player still owns this piece. It leads the list for display and must not be granted a
    // second time.
    result.front()->giveToPlayer = false;
    return result;
}

ItemList EquipmentManager::GetDowngradeResult(const Equipment& piece) {
    // The grade value counts the pieces merged into this one within its quality. One of them
    // remains as the piece itself, so a value of 4 gives back 3 materials.
    const int materials = EquipmentConfig::Get().mergeRulesDictionary.at(piece.quality).GetGradeValue(piece.grade) - 1;
    ItemList result = GetRecycleResult(piece);
    // Goes right behind the piece, which GetRecycleResult always puts first, so the position is
    // valid even when the level refund is empty.
    result.insert(result.begin() + 1, std::make_shared<EquipmentItem>(materials, piece.quality, piece.category, true));
    return result;
}

// At level 1 no upgrade has been paid, so there is nothing to take back.
bool EquipmentManager::IsRecyclePossible(int id) const {
    const Piece piece = GetPiece(id);
    return piece && piece->level != 1;
}

void EquipmentManager::Recycle(int id) {
    if (!VDebug::Assert(IsRecyclePossible(id), "Recycling equipment is not possible.")) return;
    RecycleInternal(*GetPiece(id), false);
    SaveAndCall();
}

// The level falls first: granting blueprints saves, and the file must never hold both the level and its refund.
void EquipmentManager::RecycleInternal(Equipment& piece, bool quiet) {
    const ItemList result = GetRecycleResult(piece);
    piece.level = 1;
    Refund(result, Place::EQUIPMENT_RECYCLE, quiet);
}

// Only merges within the current quality can be undone: grade 0 has none, and a downgrade leaves
// the quality as it is.
bool EquipmentManager::IsDowngradePossible(int id) const {
    const Piece piece = GetPiece(id);
    return piece && piece->grade != 0;
}

void EquipmentManager::Downgrade(int id) {
    if (!VDebug::Assert(IsDowngradePossible(id), "Downgrading equipment is not possible.")) return;
    DowngradeInternal(*GetPiece(id), false);
    SaveAndCall();
}

void EquipmentManager::DowngradeInternal(Equipment& piece, bool quiet) {
    // Worked out before the reset, because grade 0 and level 1 would no longer tell what was
    // spent.
    const ItemList result = GetDowngradeResult(piece);
    piece.grade = 0;
    piece.level = 1;
    Refund(result, Place::EQUIPMENT_DOWNGRADE, quiet);
}

void EquipmentManager::CheatClaim() {
    if (!UnlockManager::IsUnlocked(UNLOCKABLE_NAME)) return;
    // Equipped pieces keep their levels. The rest are recycled quietly, and the level test skips
    // those with nothing to refund.
    for (const Piece& piece : save.equipments.Pieces())
        if (piece->level > 1 && !IsEquipped(piece->id)) RecycleInternal(*piece, true);
}
