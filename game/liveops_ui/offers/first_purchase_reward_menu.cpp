/*
 * Shows the first purchase bonus with the button that fits its status. Every show takes a fresh
 * snapshot, and both buttons run that snapshot's callback, so the status decides what the callback
 * is for. Go and Claim close the screen before calling it, while the background and Back just
 * close.
 */
#include "game/liveops_ui/offers/first_purchase_reward_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/logging/v_debug.h"
#include "framework/services/funnels/journey.h"
#include "game/liveops/offers/first_purchase_reward_manager.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(FirstPurchaseRewardMenu);

void FirstPurchaseRewardMenu::Describe(Fields& fields) {
    fields.Action("OnGoButtonClicked", this, &FirstPurchaseRewardMenu::OnGoButtonClicked);
    fields.Action("OnClaimButtonClicked", this, &FirstPurchaseRewardMenu::OnClaimButtonClicked);
    fields.Action("OnBackgroundPressed", this, &FirstPurchaseRewardMenu::OnBackgroundPressed);
}

void FirstPurchaseRewardMenu::OnShow() {
    data = FirstPurchaseRewardManager::Instance().GetUiData();
    // The bonus never changes, so its views are made once.
    if (!std::exchange(initialized, true)) {
        const SceneObject& container = Object().Child("Panel/Rewards/Container");
        VDebug::Assert(container.Children().size() >= data.rewards.size(), "Not enough slots for the bonus");
        // Reward and slot are paired by index, so the container's child order is the display
        // order. The second bound keeps the loop inside the container: with four rewards and three
        // slots, the fourth gets no view.
        for (size_t index = 0; index < data.rewards.size() && index < container.Children().size(); ++index) {
            SceneObject& slot = *container.Children()[index];
            SceneObject& view = RewardMenu::GetUiItem(data.rewards[index]->type, &slot);
            view.Get<IRewardUiItem>().Init(*data.rewards[index]);
            RectTransform& rect = view.Get<RectTransform>();
            // Both anchors at the middle and no offset centre the view in its slot, whatever
            // placement it came with.
            rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
            rect.SetAnchoredPosition(Vec2(0));
            view.SetLocalScale(1);
        }
    }
    // Set at every show, unlike the views, because the status can change between shows. A status
    // other than these two shows neither button.
    Object().Child("Panel/GoButton").SetActive(data.status == FirstPurchaseRewardStatus::ON_GOING);
    Object().Child("Panel/ClaimButton").SetActive(data.status == FirstPurchaseRewardStatus::CLAIMABLE);
    Journey::Send("FirstPurchaseRewardMenu");
}

void FirstPurchaseRewardMenu::OnGoButtonClicked() {
    Close();
    MainMenu::Instance().SetState(MainMenu::State::SHOP);
    // Copied before the call, so that the running function does not depend on data, which the next
    // OnShow replaces.
    const auto clicked = data.onClicked;
    if (clicked) clicked();
}

void FirstPurchaseRewardMenu::OnClaimButtonClicked() {
    Journey::Send("FirstPurchaseRewardClaimed");
    // The screen is told to hide before the claim runs, so anything the claim opens comes after
    // that request.
    Close();
    const auto clicked = data.onClicked;
    if (clicked) clicked();
}

void FirstPurchaseRewardMenu::OnBackgroundPressed() {
    Close();
}

bool FirstPurchaseRewardMenu::HandleBackButton() {
    Close();
    return true;
}

void FirstPurchaseRewardMenu::Close() {
    UiManager::Instance().Hide(*this, true, true);
}
