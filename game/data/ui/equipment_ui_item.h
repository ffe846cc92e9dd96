// One tile of equipment as the screens show it: an owned piece, an empty slot, a material or a reward. EquipmentManager
// builds it.
#pragma once

#include "game/data/equipment/owned_equipment.h"

#include <functional>
#include <memory>
#include <string>

// The screen that a tile is shown on.
NAMED_ENUM(EquipmentMenuType, EQUIPMENT = 0, MERGE = 1, REWARD = 2);
NAMED_ENUM(EquipmentUiItemType, NORMAL = 0, SLOT = 1, REWARD = 2, MERGE_SLOT = 3, MERGE_NEXT = 4);

struct EquipmentUiItem {
    int id = 0;
    std::string name;
    std::string description;
    std::string icon;
    std::string categoryIcon;
    EquipmentType type = EquipmentType::UNKNOWN;
    EquipmentCategory category = EquipmentCategory::WEAPON;
    EquipmentFunction function = EquipmentFunction::DEFENSIVE;
    EquipmentQuality quality = EquipmentQuality::NORMAL;
    EquipmentSet set = EquipmentSet::UNKNOWN;
    bool special = false;
    int grade = 0;
    int level = 0;
    int functionValue = 0; // the attack or health that it gives
    int functionMaxLevel = 0;
    int upgradeCoin = 0;
    int upgradeBlueprint = 0;
    bool isEquipped = false;
    bool isUpgradePossible = false;
    bool isRecyclePossible = false;
    bool isMergePossible = false;
    bool isMergeAllPossible = false;
    bool isDowngradePossible = false;
    bool isBetterThanEquipped = false;
    bool hasNextForMerge = false;
    bool isMergeLocked = false;
    bool isMergeSelected = false;
    bool isMergeSelectionLocked = false;
    bool isNotificationDisabled = false;
    EquipmentUiItemType itemType = EquipmentUiItemType::NORMAL;
    bool isMaterial = false;
    bool aggregatedUpgradeMaterial = false; // this one tile stands for several materials
    int upgradeMaterialCount = 0;

    // The owned piece that the tile shows, and the manager's way of making its tile. Both are set for normal tiles
    // only.
    std::shared_ptr<OwnedEquipment> item;
    std::function<EquipmentUiItem(const std::shared_ptr<OwnedEquipment>&)> build;

    // A fresh tile for the same piece.
    EquipmentUiItem GetUpdated() const { return build(item); }

    // "quality.epic"; empty for a number that is no quality.
    static std::string GetQualityNameKey(EquipmentQuality quality);
    // "Epic", or "Epic 2" above grade 0.
    static std::string GetQualityName(EquipmentQuality quality, int grade);
    std::string GetQualityName() const { return GetQualityName(quality, grade); }
};
