// The opening of a supply crate: one chest for each piece won, opened press by press, and then all the pieces in a
// row. The pieces are the player's as soon as the screen opens; the chests only reveal them, so closing or skipping
// never changes what was granted.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "framework/core/ui/ui_element.h"
#include "game/data/items/item.h"
#include "game/data/items/place.h"
#include "game/data/liveops/crate_type.h"

class CanvasGroup;
class CrateMenuChestGroup;

struct CrateMenuData {
    CrateType crateType = CrateType::COMMON;
    Place place = Place::UNKNOWN;
    ItemList rewards; // at least one, every one a piece of equipment
};

class CrateMenu final : public UiElement, public ShownWith<CrateMenuData>, public Singleton<CrateMenu> {
public:
    void Describe(Fields& fields) override;
    void OnShow(const CrateMenuData& shown) override;

    // The next chest, the row of pieces, or closing, by what has been shown.
    void OnContinuePressed();
    // Straight to the row of pieces.
    void OnSkipPressed();
    bool IsSkipped() const { return skipped; }

private:
    Routine ShowChest();
    Routine ShowItemList();
    void HideSkip();

    Ref<SceneObject> equipmentItemParent;
    Ref<CanvasGroup> prompt;
    Ref<SceneObject> rewardsGroup;
    Ref<SceneObject> itemList;
    Ref<CanvasGroup> skip;
    Ref<CrateMenuChestGroup> chestGroup;
    bool isPlayingChestAnimation = false;
    bool isPlayingItemListAnimation = false;
    bool skipped = false;
    bool showRewardList = false;
    CrateType crateType = CrateType::COMMON;
    ItemList items;
    Place place = Place::UNKNOWN;
    int showedItemCounter = 0; // pieces revealed so far
    int itemsCount = 0;
    float startDelayToShowChest = 0; // real seconds
};
