#include "game/liveops_ui/rewards/reward_ui_item.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/data/utils/game_utils.h"

REGISTER_COMPONENT(CountedUiItem);

void IRewardUiItem::Init(const Item& item) {
    SetHalo(false);
    InitInternal(item);
}

void IRewardUiItem::SetHalo(bool active) {
    Object().Child("Halo").SetActive(active);
}

void CountedUiItem::InitInternal(const Item& item) {
    Object().Get<Text>("Count").SetText(GameUtils::Abbr(item.count));
}
