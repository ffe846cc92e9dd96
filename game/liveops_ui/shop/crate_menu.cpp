/*
 * Runs the crate screen as a sequence of routines. OnShow grants the rewards, resets the state and
 * starts the first chest without a press; OnContinuePressed then picks the next chest, the list or
 * closing from `showedItemCounter` and `showRewardList`. The two animation flags hold back that
 * button while something plays. A skip does not stop a running ShowChest: it sets `skipped`, which
 * cuts the waits short, and starts the list beside it.
 */
#include "game/liveops_ui/shop/crate_menu.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/ui/ui.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/data/utils/skippable_realtime_wait.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/shop/crate_menu_chest_group.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(CrateMenu);

namespace {

// Real seconds
constexpr float FIRST_CHEST_DELAY = 0.3f;
// Has to outlast the two waits of 0.3 s in ShowChestAnimation. The door opens after about 0.6 s,
// and a press accepted before that could reset the chest in mid-animation.
constexpr float CHEST_DURATION = 0.75f;
constexpr float LIST_DELAY = 0.3f;
constexpr float LIST_INTERVAL = 0.125f;

} // namespace

void CrateMenu::Describe(Fields& fields) {
    fields.Bind("equipmentItemParent", equipmentItemParent);
    fields.Bind("prompt", prompt);
    fields.Bind("rewardsGroup", rewardsGroup);
    fields.Bind("itemList", itemList);
    fields.Bind("skip", skip);
    fields.Bind("chestGroup", chestGroup);
    fields.Action("OnContinuePressed", this, &CrateMenu::OnContinuePressed);
    fields.Action("OnSkipPressed", this, &CrateMenu::OnSkipPressed);
}

void CrateMenu::OnShow(const CrateMenuData& shown) {
    skipped = false;
    isPlayingChestAnimation = false;
    chestGroup->ResetChests();
    itemList->SetActive(false);
    isPlayingItemListAnimation = false;
    StopAllRoutines();
    startDelayToShowChest = FIRST_CHEST_DELAY;
    items = shown.rewards;
    place = shown.place;

    // Granted before anything is revealed, so that no sudden end of the game can lose them.
    InventoryManager::AddItems(items, place, true);

    showedItemCounter = 0;
    itemsCount = int(items.size());
    // A single piece gets neither a list nor a skip button, and the press after its chest closes
    // the screen. With three pieces, two presses open the remaining chests, the third shows the
    // list and the fourth closes.
    showRewardList = itemsCount > 1;
    if (showRewardList)
        Ui::Show(*skip, true, false);
    else
        Ui::Hide(*skip, false, false);

    crateType = shown.crateType;
    StartRoutine(ShowChest());
}

Routine CrateMenu::ShowChest() {
    isPlayingChestAnimation = true;
    Ui::Hide(*prompt, false, true);
    chestGroup->ResetChests();
    SkippableRealtimeWait delay(startDelayToShowChest, [this] { return skipped; });
    co_await delay.Run();

    // The delay applies to the first chest of an opening; later ones start at once.
    startDelayToShowChest = 0;
    // The counter goes up as the reveal begins, so it already equals `itemsCount` while the last
    // chest plays. An empty list would make at() throw.
    const ItemPtr reward = items.at(showedItemCounter++);
    auto& tile = LevelPool::Instance().GetObject<EquipmentMenuItem>("equipment-item", equipmentItemParent.Get());
    tile.Init(*reward);
    chestGroup->Init(tile, crateType);
    StartRoutine(chestGroup->ShowChestAnimation());
    SkippableRealtimeWait reveal(CHEST_DURATION, [this] { return skipped; });
    co_await reveal.Run();

    // After a skip the list may be playing already, and it shows the prompt itself when it is
    // done.
    if (!isPlayingItemListAnimation) Ui::Show(*prompt, false, true);
    if (showedItemCounter >= itemsCount) HideSkip();
    isPlayingChestAnimation = false;
}

Routine CrateMenu::ShowItemList() {
    isPlayingItemListAnimation = true;
    // From here on a skip is ignored and the next accepted press on continue closes the screen.
    showRewardList = false;
    chestGroup->ResetChests();
    itemList->SetActive(true);
    HideSkip();
    // Clears the tiles of an earlier opening, which would otherwise stay in the row.
    VSceneObject::RecycleAllChildren(*rewardsGroup, LevelPool::Instance(), true);
    Ui::Hide(*prompt, false, true);
    co_await RealSeconds(LIST_DELAY);

    for (int index = 0; index < itemsCount; ++index) {
        // An item for which PopIn gives false costs neither a sound nor a pause. Five tiles that
        // do appear take 0.3 + 5 * 0.125 = 0.925 s until the prompt.
        if (!RewardMenu::PopIn(items, index, *rewardsGroup)) continue;
        AudioManager::Sfx().Play("game", "reward-menu-thud");
        co_await RealSeconds(LIST_INTERVAL);
    }
    Ui::Show(*prompt, false, true);
    isPlayingItemListAnimation = false;
}

void CrateMenu::HideSkip() {
    Ui::Hide(*skip, false, true);
}

void CrateMenu::OnContinuePressed() {
    if (isPlayingChestAnimation || isPlayingItemListAnimation) return;
    AudioManager::Sfx().Play("click");
    if (!showRewardList)
        UiManager::Instance().Hide(*this, false, false);
    else if (showedItemCounter < itemsCount)
        StartRoutine(ShowChest());
    else
        StartRoutine(ShowItemList());
}

// The button still takes presses while it shrinks away, and the list must not be laid out twice: a skip counts once
// in an opening, and not at all once the list has begun.
void CrateMenu::OnSkipPressed() {
    if (skipped || !showRewardList) return;
    skipped = true;
    AudioManager::Sfx().Play("click");
    StartRoutine(ShowItemList());
}
