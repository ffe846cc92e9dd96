/*
 * Resets and fills a pooled reward view, leaving the item-specific part to InitInternal.
 */
#include "game/liveops_ui/rewards/reward_ui_item.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

void IRewardUiItem::Init(const Item& item) {
    // A pooled view may still have its halo on from RewardMenu's reveal.
    SetHalo(false);
    InitInternal(item);
}

void IRewardUiItem::SetHalo(bool active) {
    Object().Child("Halo").SetActive(active);
}

std::string IRewardUiItem::GetTitle() const {
    // A view that has a title overrides this; the default logs a warning and stays empty.
    Log::Warning("No title for item " + Object().Name());
    return "";
}

std::string IRewardUiItem::GetDescription() const {
    Log::Warning("No description for item " + Object().Name());
    return "";
}

// Its last screen may have closed while it was still springing open.
void IRewardUiItem::OnStart() {
    Object().SetLocalScale(1);
}

void IRewardUiItem::SetCount(const std::string& amount) {
    Object().Get<Text>("Count").SetText(amount.empty() ? "" : "x " + amount);
}
