// The screen that every claim ends in. It reveals the rewards one by one; closing it grants the pending rewards of
// RewardScreen::REWARD and sends their particles to the counters. Other screens take their reward views from here too.
#pragma once

#include "engine/core/math.h"
#include "framework/core/ui/ui_element.h"
#include "game/data/items/item.h"
#include "game/data/items/place.h"

#include <optional>
#include <string>

class IRewardUiItem;
class Text;

struct RewardMenuData {
    ItemList rewards;
    Place place = Place::UNKNOWN;
    Vec3 sourcePosition{}; // where the particles start, in the world
    std::optional<std::string> customTitle;
};

class RewardMenu final : public UiElement, public ShownWith<RewardMenuData> {
public:
    // The pooled view of that kind of item, with an IRewardUiItem to fill. Throws for NONE.
    static SceneObject& GetUiItem(ItemType type, SceneObject* parent);
    // Adds the filled view of one of the items, which springs open. Null, with an error, when the pool has none.
    static IRewardUiItem* PopIn(const ItemList& items, int index, SceneObject& parent);
    // Puts the views of these items in place of the parent's children.
    static void FillWithViews(SceneObject& parent, const ItemList& items);

    void Describe(Fields& fields) override;
    void OnShow(const RewardMenuData& shown) override;
    void OnHide() override;
    // Skips the reveal, or closes the screen once that is over.
    void OnClosePressed();

private:
    Routine Reveal();
    Routine Pause(float realSeconds);

    Ref<SceneObject> rewardsGroup;
    Ref<Text> title;
    Ref<CanvasGroup> prompt;
    RewardMenuData data;
    bool animationFinished = false;
    bool animationSkipped = false;
};
