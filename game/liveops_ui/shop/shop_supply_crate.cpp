/*
 * Fills a crate's card from a copied record and the user's key balance, choosing between the key
 * and gem buttons, then runs a timer for the next ad opening. The button handlers pass the stored
 * record's key, gem or ad entry to Press. Init comes first, since both the handlers and the timer
 * read that record. Disabling the card stops the timer, and Init starts it again if the card is
 * active.
 */
#include "game/liveops_ui/shop/shop_supply_crate.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/shop/shop_card.h"
#include "game/menus/shell/ui_notification.h"
#include "game/progression/tutorials/player_hand_holding_manager.h"
#include "game/progression/user_manager.h"

REGISTER_COMPONENT(ShopSupplyCrate);

namespace {

using Kind = UiNotification::Notification;

constexpr float TIMER_INTERVAL = 0.1f; // real seconds

} // namespace

using namespace ShopCard;

void ShopSupplyCrate::Describe(Fields& fields) {
    fields.Action("OnAdPressed", this, &ShopSupplyCrate::OnAdPressed);
    fields.Action("OnGemPressed", this, &ShopSupplyCrate::OnGemPressed);
    fields.Action("OnKeyPressed", this, &ShopSupplyCrate::OnKeyPressed);
}

void ShopSupplyCrate::Init(const ShopCrateUiData& crate) {
    // Init may run repeatedly on one card; without this, each call would leave another timer loop
    // writing the same label.
    StopAllRoutines();
    data = crate;
    SceneObject& top = Object().Child("TopStroke");
    SceneObject& buttons = top.Child("BottomButtons");
    const UserManager& user = UserManager::Instance();
    const std::int64_t keys = crate.type == CrateType::COMMON ? user.GetCommonKey() : user.GetEliteKey();
    const bool enoughKeys = keys >= crate.key.count;
    // If the record allows keys, their button wins when the balance suffices, and also stands in
    // when gems cannot be used. With 0 keys and a price of 1, the gem button shows if gems are
    // usable; otherwise the key button shows "0/1".
    const bool key = crate.key.canUse && (enoughKeys || !crate.gem.canUse);
    Show(buttons, "KeyButton", key);
    Show(buttons, "GemButton", crate.gem.canUse && !key);
    Show(buttons, "AdButton", crate.ad.canUse);
    // The badge checks the balance as well, because the key button can be on show without enough
    // keys.
    buttons.Get<UiNotification>("KeyButton/Notification")
        .SetNotification(crate.key.canUse && enoughKeys ? Kind::DEFAULT : Kind::NONE,
                         PlayerHandHoldingManager::ShouldForceShop());
    if (crate.gem.canUse && !key) SetText(buttons, "GemButton/Base/Contents2/Text", Format("x{0}", crate.gem.count));
    SetText(buttons, "KeyButton/Base/Contents/Text", Format("{0}/1", keys));
    SetText(top, "Title/Text", crate.name);
    if (crate.type == CrateType::ELITE)
        SetText(top, "GuaranteeText",
                Localized("shop.elite-supplies-guarantee",
                          "Get<color=#cf56dd><size=+5> Excellent </size></color>equipment in<size=+6><color=#FFEA41> "
                          "{0} </color></size>open(s)",
                          crate.guarantee, Named("guarantee", crate.guarantee)));
    if (Object().IsActiveInHierarchy()) StartRoutine(UpdateTimer());
}

Routine ShopSupplyCrate::UpdateTimer() {
    Text& timer = Object().Get<Text>("TopStroke/BottomButtons/FreeTimer");
    for (;;) {
        // The flag comes from the stored record, so the label changes over only after Init brings
        // a new one.
        if (data->ad.canUse) {
            timer.SetText("");
        } else {
            const std::string time = GameUtils::TimespanToString(data->ad.nextFillTime - GameDateTime::UtcNow());
            timer.SetText(Localized("shop.next-free", "Next Free in " + time, Named("time", time)));
        }
        co_await RealSeconds(TIMER_INTERVAL);
    }
}

void ShopSupplyCrate::OnAdPressed() {
    if (VDebug::Assert(data.has_value(), "Crate data is null")) Press(data->ad);
}

void ShopSupplyCrate::OnGemPressed() {
    if (VDebug::Assert(data.has_value(), "Crate data is null")) Press(data->gem);
}

void ShopSupplyCrate::OnKeyPressed() {
    if (VDebug::Assert(data.has_value(), "Crate data is null")) Press(data->key);
}
