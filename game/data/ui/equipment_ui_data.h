// What the equipment tab, the merge tab and their dialogs show, built by EquipmentManager.
#pragma once

#include "game/data/items/item.h"
#include "game/data/ui/equipment_ui_item.h"

#include <map>
#include <optional>
#include <vector>

// Snapshots for the equipment tab and its merge, recycle and downgrade views, all made of
// EquipmentUiItem tiles. Flags beside the tiles say whether an action is possible, so a screen
// need not work that out itself.
struct EquipmentMenuUiData {
    // One tile for a category at most. Look up with find, since operator[] would insert a default
    // tile for a missing category.
    std::map<EquipmentCategory, EquipmentUiItem> equipped;
    std::vector<EquipmentUiItem> unequipped;
    std::map<EquipmentCategory, int> blueprints;
    std::vector<EquipmentUiItem> upgradeMaterials;
    int attack = 0;
    int health = 0;
    bool isMergePossible = false;
    bool isMergeAllPossible = false;
    std::vector<int> mergeSelectedIds;
};

struct EquipmentMergeMenuUiData {
    std::vector<EquipmentUiItem> slots;
    std::optional<EquipmentUiItem> next; // what the merge would give
    std::vector<EquipmentUiItem> options;
    std::vector<EquipmentUiItem> selections;
    bool isMergePossible = false;
    bool isMergeAllPossible = false;
};

struct EquipmentRecycleMenuUiData {
    bool isRecyclePossible = false;
    // A default tile has no build function, so calling GetUpdated on it before it is filled
    // throws.
    EquipmentUiItem current;
    ItemList result;
};

struct EquipmentDowngradeMenuUiData {
    bool isDowngradePossible = false;
    EquipmentUiItem current;
    ItemList result;
};
