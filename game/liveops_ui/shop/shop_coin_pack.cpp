/*
 * Shows a coin pack together with the one way of taking it that is on offer now. Init stores the
 * record and picks a state, and SetState turns that state into visible groups and texts. OnPressed
 * switches on the same state, so the press does what the card shows.
 */
#include "game/liveops_ui/shop/shop_coin_pack.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/shop/shop_card.h"
#include "game/menus/shell/ui_notification.h"

REGISTER_COMPONENT(ShopCoinPack);

namespace {

using Kind = UiNotification::Notification;

} // namespace

using namespace ShopCard;

void ShopCoinPack::Describe(Fields& fields) {
    fields.Action("OnPressed", this, &ShopCoinPack::OnPressed);
}

void ShopCoinPack::Init(const ShopCoinUiData& pack) {
    data = pack;
    if (!pack.icon.empty()) Object().Get<Image>("TopStroke/Icon").SetIcon(pack.icon);
    // GEM is the fallback and gem.canUse is not consulted: with the free take gone and an ad ready
    // the state is AD, with neither it is GEM.
    SetState(pack.free.canUse ? State::FREE : pack.ad.canUse ? State::AD : State::GEM);
}

void ShopCoinPack::SetState(State newState) {
    state = newState;
    SceneObject& top = Object().Child("TopStroke");
    Show(top, "FreeGroup", state == State::FREE);
    Show(top, "AdGroup", state == State::AD);
    Show(top, "GemGroup", state == State::GEM);
    // SetState can be called before Init; then only the groups switch, as there is no record to
    // take the texts from.
    if (!data) return;
    if (state == State::GEM) SetText(top, "GemGroup/Text", GameUtils::Abbr(data->gem.count, true));
    SetText(top, "TitleBox/Title", GameUtils::Abbr(data->count, true));
    SetText(top, "Bottom/Name",
            Localized("shop.hours-coins", Format("{0} hours\nRecon Coins", data->valueHours),
                      Named("hours", data->valueHours)));
    Object().Get<UiNotification>("Notification").SetNotification(state == State::GEM ? Kind::NONE : Kind::DEFAULT);
}

void ShopCoinPack::OnPressed() {
    if (!VDebug::Assert(data.has_value(), "Coin pack data is null")) return;
    switch (state) {
    case State::FREE: return Press(data->free);
    case State::AD: return Press(data->ad);
    case State::GEM: return Press(data->gem);
    }
}
