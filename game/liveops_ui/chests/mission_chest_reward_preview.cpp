/*
 * Fills the bubble with pooled views of the rewards, then places it over the pressed chest. The
 * order matters: the group's size follows from its views, so the panel is activated, refilled and
 * laid out before anything is measured or moved. Show can run again without a Hide between, as it
 * recycles the earlier views first.
 */
#include "game/liveops_ui/chests/mission_chest_reward_preview.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/run/level/level_pool.h"

#include <algorithm>

REGISTER_COMPONENT(MissionChestRewardPreview);

void MissionChestRewardPreview::Show(const ItemList& rewards, Vec3 pointerPosition, SceneObject* rewardBackground) {
    SceneObject& preview = Object();
    preview.SetActive(true);
    // Just behind the bubble, which is the last of its siblings.
    if (rewardBackground) {
        rewardBackground->SetParent(preview.Parent());
        // The count is read after SetParent, so it includes the background. With 5 siblings the
        // index is 3, which leaves the bubble at 4, in front.
        rewardBackground->SetSiblingIndex(static_cast<int>(preview.Parent()->Children().size()) - 2);
    }

    SceneObject& group = preview.Child("RewardGroup");
    SceneObject& views = group.Child("Rewards");
    VSceneObject::RecycleAllChildren(views, LevelPool::Instance(), true);
    const Vec2 viewSize = group.Get<RectTransform>("ItemPlaceHolder").GetSize();
    for (const ItemPtr& reward : rewards) {
        SceneObject& view = RewardMenu::GetUiItem(reward->type, &views);
        IRewardUiItem& item = view.Get<IRewardUiItem>();
        item.SetHalo(false);
        item.Init(*reward);
        view.Get<RectTransform>().SetSize(viewSize);
    }
    Layout::Rebuild(group);
    Layout::Rebuild(preview);
    Layout::Rebuild(group);

    auto& groupRect = group.Get<RectTransform>();
    group.SetPosition({pointerPosition.x, group.Position().y, group.Position().z});
    // This is how far the group may move to either side: a panel 400 wide and a group 100 wide
    // give 200 - 50 = 150, so an anchored x of 180 becomes 150. A group wider than the panel gets
    // 0, since std::clamp needs its lower bound not to exceed the upper one.
    const float room = std::max(preview.Get<RectTransform>().GetSize().x / 2 - groupRect.GetSize().x / 2, 0.0f);
    const Vec2 at = groupRect.GetAnchoredPosition();
    groupRect.SetAnchoredPosition({std::clamp(at.x, -room, room), at.y});
    // The arrow takes the chest's x without the limit, so it still points at the chest when the
    // group has been pushed aside.
    SceneObject& arrow = preview.Child("Arrow");
    arrow.SetPosition({pointerPosition.x, arrow.Position().y, arrow.Position().z});
}

void MissionChestRewardPreview::Hide() {
    Object().SetActive(false);
}
