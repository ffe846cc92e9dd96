// The player's equipment: every owned piece and upgrade material, the piece worn in each of the six slots, and the
// blueprints of each slot. Every public change is saved at once, and announced by one EquipmentsChanged at the end of
// the frame. Pieces are named by id; an id that is not owned logs an error and changes nothing.
//
// Each section below is implemented in a source file of its own.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/items/place.h"
#include "game/data/ui/equipment_ui_data.h"
#include "game/progression/equipment/equipment_collection.h"

#include <array>
#include <cstdint>

class EquipmentManager final : public Component, public Singleton<EquipmentManager> {
public:
    using Equipment = OwnedEquipment;
    using CategoryCounts = OrderedMap<EquipmentCategory, int>;
    using Ids = std::vector<int>;

    static constexpr const char* UNLOCKABLE_NAME = "Equipment";
    static constexpr const char* SAVE_FILE_NAME = "equipment.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    struct EquipmentSave {
        int nextId = 1;
        EquipmentCollection equipments;
        CategoryCounts equipped; // the id worn in each slot, or 0
        CategoryCounts blueprints;
    };

    static constexpr std::array REAL_CATEGORIES = {EquipmentCategory::WEAPON, EquipmentCategory::HELMET,
                                                   EquipmentCategory::GLOVES, EquipmentCategory::SUIT,
                                                   EquipmentCategory::GADGET, EquipmentCategory::SHOES};

    // Owning and wearing

    // Throws for UNKNOWN.
    static EquipmentFunction GetFunction(EquipmentCategory category);
    static EquipmentCategory GetEquipmentCategory(EquipmentType type);
    static bool GetEquipmentSpecial(EquipmentType type);
    static std::string GetCategoryIcon(EquipmentCategory category);

    // What the worn pieces add up to. No piece adds a percentage.
    int GetFunctionValue(EquipmentFunction function) const;
    int GetAttackBase() const { return GetFunctionValue(EquipmentFunction::OFFENSIVE); }
    int GetHealthBase() const { return GetFunctionValue(EquipmentFunction::DEFENSIVE); }
    int GetAttackFactor() const { return 0; }
    int GetHealthFactor() const { return 0; }
    // UNKNOWN when the slot is empty.
    EquipmentType GetEquippedWeapon() const;
    int GetEquippedLevelSum() const;
    // In pieces from the bottom of the merge ladder.
    int GetEquippedQualitySum() const;
    // Both are 0 while a slot is empty. Qualities count from 1.
    int GetEquippedMinLevel() const;
    int GetEquippedMinQuality() const;

    const EquipmentCollection& GetEquipments() const { return save.equipments; }
    // Materials count, and UNKNOWN stands for any category.
    bool HasAnyEquipment(EquipmentCategory category) const;
    int GetBlueprint(EquipmentCategory category) const { return save.blueprints.At(category); }
    bool IsEquipped(int id) const;
    // By id: whether it is among the best of its category, and above what is worn.
    std::map<int, bool> CalculateIsBetterThanEquipped() const;
    // The cached answer is that of the last announced change.
    bool IsAnyBetterEquipmentAvailableForEquippedItems(bool cached) const;

    void Equip(int id);
    void Unequip(int id);
    // Gives the new piece's id, or 0 for type UNKNOWN.
    int AddEquipment(EquipmentType type, EquipmentQuality quality);
    void AddUpgradeMaterial(EquipmentCategory category, EquipmentQuality quality, int count);
    void AddBlueprint(EquipmentCategory category, int amount);
    void ConsumeBlueprint(EquipmentCategory category, int amount);
    void SaveAndCall();
    // What the next piece or material would be. Neither is stored.
    Equipment GetNewEquipment(EquipmentType type, EquipmentQuality quality) const;
    Equipment GetNewUpgradeMaterial(EquipmentCategory category, EquipmentQuality quality) const;

    // Upgrading, and taking it back

    bool IsUpgradeMaxLevelReached(int id) const;
    std::int64_t GetUpgradeCoin(int id) const;
    bool IsUpgradeCoinSufficient(int id) const;
    bool IsUpgradeBlueprintSufficient(int id) const;
    bool IsUpgradePossible(int id) const;
    bool IsAnyUpgradePossibleForEquippedItems() const;
    void Upgrade(int id);
    void UpgradeMax(int id);
    // Returns a piece to level 1. The reward screen refunds its upgrades.
    bool IsRecyclePossible(int id) const;
    void Recycle(int id);
    // Returns it to grade 0 as well, and refunds its merges as materials.
    bool IsDowngradePossible(int id) const;
    void Downgrade(int id);
    static ItemList GetRecycleRefund(const Equipment& piece);
    // Both begin with the piece itself, which is shown but not granted.
    static ItemList GetRecycleResult(const Equipment& piece);
    static ItemList GetDowngradeResult(const Equipment& piece);
    // Levels down every piece that is not worn.
    void CheatClaim();

    // Merging. A group of ids begins with the main piece. Merge-all stops above BETTER quality.

    // A group may hold more partners than its merge takes.
    std::vector<Ids> GetPossibleMergeEquipments(bool onlyIsMergeAll, bool first) const;
    // By id: whether it heads a group.
    std::map<int, bool> CalculateIsMergePossible(bool onlyIsMergeAll) const;
    bool IsAnyMergePossible() const { return !GetPossibleMergeEquipments(false, true).empty(); }
    static bool IsMergePossibleForThisItem(const Equipment& main, const Equipment& toBeMerged);
    bool IsMergePossible(const Ids& ids) const;
    void Merge(const Ids& ids);
    // Merges until nothing is left to merge, and gives the new pieces that remain.
    Ids MergeAll(bool onlyIsMergeAll);
    // Merges, wears and upgrades as a diligent player would.
    void CheatProgress();

    // Drawing rewards. UNKNOWN stands for any set or category. A new player's draws fill the gaps first.

    EquipmentType GetNextEquipment(bool special, EquipmentSet set, EquipmentCategory category) const;
    EquipmentCategory GetForcedEquipmentCategory() const;
    // UNKNOWN when nothing matches.
    static EquipmentType GetRandomEquipmentType(bool special, EquipmentSet set, EquipmentCategory category);
    static EquipmentCategory GetRandomEquipmentCategory();
    CategoryCounts GetNextBlueprints(int count) const;
    static CategoryCounts GetRandomBlueprintCategories(int count);

    // Snapshots for the screens

    static std::string GetEquipmentName(EquipmentType type);
    static std::string GetEquipmentTitle(const std::string& name, const std::string& set);
    static std::string GetEquipmentDescription(const std::string& name, const std::string& set);

    EquipmentUiItem GetEquipmentUiItem(int id) const;
    EquipmentUiItem GetNormalEquipmentUiItem(const std::shared_ptr<Equipment>& piece) const;
    static EquipmentUiItem GetMaterialEquipmentUiItem(const Equipment& piece);
    static EquipmentUiItem GetMaterialEquipmentUiItem(EquipmentQuality quality, EquipmentCategory category, int count);
    static EquipmentUiItem GetSlotEquipmentUiItem(EquipmentCategory category);
    EquipmentUiItem GetRewardEquipmentUiItem(EquipmentType type, EquipmentQuality quality) const;
    static EquipmentUiItem GetRewardEquipmentUiItem(const Equipment& piece);
    EquipmentUiItem GetRewardUpgradeMaterialUiItem(EquipmentCategory category, EquipmentQuality quality,
                                                   int count) const;
    static EquipmentUiItem GetRewardUpgradeMaterialEquipmentUiItem(const Equipment& material, int count);
    static EquipmentUiItem GetMergeNextEquipmentUiItem(const Equipment& main);
    static EquipmentUiItem GetMergeSlotEquipmentUiItem(const Equipment& main, bool isFirst);

    // A tile for each owned entry, in the collection's order.
    std::vector<EquipmentUiItem> GetEquipmentItems() const;
    EquipmentMenuUiData GetEquipmentUiData() const;
    EquipmentMergeMenuUiData GetMergeUiData(const Ids& ids) const;
    EquipmentRecycleMenuUiData GetEquipmentRecycleMenuUiData(int id) const;
    EquipmentDowngradeMenuUiData GetEquipmentDowngradeMenuUiData(int id) const;
    // The pieces of each special set, as the shop shows them.
    std::vector<std::vector<EquipmentUiItem>> GetSpecialSets() const;

private:
    using Piece = EquipmentCollection::Piece;

    void Start() override;
    void LateUpdate() override;
    void Init();
    // The screens show the hero's power and what can be afforded, so these are changes as well.
    void OnEvolved() { equipmentsChanged = true; }
    void OnCoinChanged() { equipmentsChanged = true; }

    static int FunctionValueOf(const Equipment& piece);
    static int MaxLevelOf(const Equipment& piece);
    // Null, with an error, for an id that is not owned.
    Piece GetPiece(int id) const;
    std::vector<Piece> GetEquippedPieces() const;
    // The worn set's lowest level, and its lowest quality once all slots are filled, as the missions count them.
    void ReportEquippedMinimums() const;
    int Store(const Equipment& piece);
    int AddEquipmentInternal(EquipmentType type, EquipmentQuality quality);
    void AddUpgradeMaterialInternal(EquipmentCategory category, EquipmentQuality quality);
    void AddBlueprintInternal(EquipmentCategory category, int amount);
    void ConsumeBlueprintInternal(EquipmentCategory category, int amount);

    void UpgradeInternal(Equipment& piece);
    // True when it bought a level.
    bool UpgradeInternalTo(int id, int level);
    void RecycleInternal(Equipment& piece, bool quiet);
    void DowngradeInternal(Equipment& piece, bool quiet);
    int MergeInternal(const Ids& ids);
    void ShowMerge(EquipmentMergeMenuUiData& data, const Equipment& main, const Ids& selected) const;

    void Load();
    void Repair();
    void InitFirstTime();
    void KeepStoredPiece(Equipment piece);
    void Save() const;

    EquipmentSave save;
    bool equipmentsChanged = false;
    bool anyBetterEquipmentAvailableToEquipCached = false;
};
