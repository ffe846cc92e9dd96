/*
 * Fills one day's tile: claimed or unclaimed look, pulsing halo, title and reward icons. Init may
 * run again on the same tile, so it first ends the old halo and clears the old icons before it
 * builds new ones.
 */
#include "game/liveops_ui/daily/daily_rewards_item.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(DailyRewardsItem);

void DailyRewardsItem::Init(int dayNumber, bool isAvailable, bool isCurrent, const ItemList& shown) {
    SceneObject& tile = Object();
    tile.Get<CanvasGroup>().blocksInput = isCurrent;
    tile.Child("Claimed").SetActive(!isAvailable);
    tile.Child("Unclaimed").SetActive(isAvailable);
    tile.Child("RewardsParent/ClaimedGroup").SetActive(!isAvailable);

    // The old tween repeats forever, so it has to be ended before the tile shows another state.
    halo.Kill();
    SceneObject& glow = tile.Child("Halo");
    glow.SetActive(isCurrent);
    if (isCurrent) {
        auto& group = glow.Get<CanvasGroup>();
        group.SetAlpha(0);
        // Half a second up and half a second back: one full pulse takes a second.
        halo = Tween::Fade(group, 1, HALO_PULSE).Ease(Ease::IN_OUT_SINE).Yoyo().Forever().RealTime();
    }

    // The title is written on the first call only, so a tile must keep its day number. That call
    // destroys the children it finds; later calls hand the icons made here to the pool instead.
    if (!std::exchange(initialized, true)) {
        tile.Get<Text>("Title").SetText(LocalizationUtils::GetLocalizedString(
            "Daily", "daily-rewards.day", Format("Day {0}", dayNumber), Named("day", dayNumber)));
        rewardsGroup = tile.Child("RewardsParent/Rewards");
        VSceneObject::DestroyAllChildren(*rewardsGroup);
    } else {
        VSceneObject::RecycleAllChildren(*rewardsGroup, LevelPool::Instance(), true);
    }
    items = shown;
    for (const ItemPtr& item : items)
        RewardMenu::GetUiItem(item->type, rewardsGroup.Get()).Get<IRewardUiItem>().Init(*item);
}
