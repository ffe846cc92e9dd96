/*
 * Turns shop records into what the player sees and sends presses back to the actions inside them.
 * Each Init copies its record into data before it writes texts and switches child objects, and the
 * press handlers read that copy later, when the caller's snapshot may be gone. Until Init has run
 * the copy is empty, so the handlers assert on it first. Purchases leave through the shared Press
 * helper. The supply crate alone keeps working after Init, with a timer routine that ends when it
 * is disabled. The section title has no record and only starts or stops its shine.
 */
#include "game/liveops_ui/shop/shop_items.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"
#include "engine/ui/shine.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/shell/ui_notification.h"
#include "game/progression/guidance/player_hand_holding_manager.h"
#include "game/progression/user_manager.h"

REGISTER_COMPONENT(ShopChapterPack);
REGISTER_COMPONENT(ShopDailyShopButton);
REGISTER_COMPONENT(ShopGemPack);
REGISTER_COMPONENT(ShopCoinPack);
REGISTER_COMPONENT(ShopSupplyCrate);
REGISTER_COMPONENT(ShopSpecialEquipmentPanel);
REGISTER_COMPONENT(ShopMenuSectionTitle);

namespace {

using Kind = UiNotification::Notification;

constexpr float TIMER_INTERVAL = 0.1f; // real seconds
constexpr float SHINE_SECONDS = 0.5f;
// The discount bounds are in percent, and each belongs to the higher band.
constexpr int HIGH_DISCOUNT = 70;
constexpr int MEDIUM_DISCOUNT = 40;

// Looks the key up in the MainMenu table. The fallback is an English text with its values already
// filled in, while the named arguments carry the same values for a translation.
std::string Localized(std::string_view key, std::string_view fallback, const auto&... arguments) {
    return LocalizationUtils::GetLocalizedString("MainMenu", key, fallback, arguments...);
}

void Show(SceneObject& self, std::string_view path, bool shown) {
    GameUtils::SetActive(self.Child(path), shown);
}

void SetText(SceneObject& self, std::string_view path, std::string text) {
    self.Get<Text>(path).SetText(std::move(text));
}

// Calls a copy of the action, because the action may change the shop and lead back into Init,
// which overwrites the record that holds the original. Without the copy the function could be
// destroyed while it runs. An empty action is skipped, since calling an empty std::function
// throws.
void Press(const ShopBuyMethod& method) {
    if (method.pressed) std::function<void()>(method.pressed)();
}

// "Get ... in 1 open", "... in 2 opens".
std::string Opens(int count) {
    return Format("{0} open{1}", count, count >= 2 ? "s" : "");
}

} // namespace

// Chapter-pack card

void ShopChapterPack::Describe(Fields& fields) {
    fields.Action("OnPressed", this, &ShopChapterPack::OnPressed);
}

// Switches the card between for sale and purchased. The value badge and the previous price show
// only while the pack can be bought, and the price text is blanked afterwards. The badge text is
// left alone on a purchased pack because the badge is hidden.
void ShopChapterPack::Init(const ShopStagePackUiData& pack) {
    data = pack;
    items = pack.rewards;
    SceneObject& self = Object();
    Show(self, "PurchasedGroup", pack.purchased);
    Show(self, "Value", !pack.purchased);
    if (!pack.purchased)
        SetText(self, "Value/Text",
                Localized("shop.value", Format("{0}%\n<size=-5>Value</size>", pack.valuePercent),
                          Named("percent", pack.valuePercent)));
    // The flag is read and set in one step: the first call sees false and builds the rewards with
    // their animation, the next sees true and leaves them standing. A card therefore keeps the
    // rewards of the first pack it was given.
    if (!std::exchange(initialized, true)) {
        SceneObject& contents = self.Child("TopStroke/Contents");
        RewardMenu::FillWithViews(contents, items);
        Ui::PlayAppearAnimation(contents);
    }
    SetText(self, "TopStroke/Bottom/Price", pack.purchased ? "" : pack.money.price);
    Show(self, "TopStroke/Bottom/PreviousPrice", !pack.purchased);
    SetText(self, "TopStroke/Title/Text", pack.name);
}

void ShopChapterPack::OnPressed() {
    if (!VDebug::Assert(data.has_value(), "Chapter pack data is null")) return;
    // A purchased pack still takes presses, but answers with a toast instead of the purchase
    // action.
    if (!data->purchased) return Press(data->money);
    UiManager::Instance().ShowToastMessage(Localized("shop.pack-already-purchased", "Pack is already purchased!"));
}

// Daily-shop slot

void ShopDailyShopButton::Describe(Fields& fields) {
    fields("lowDiscountColor", lowDiscountColor);
    fields("mediumDiscountColor", mediumDiscountColor);
    fields("highDiscountColor", highDiscountColor);
    fields.Action("OnPressed", this, &ShopDailyShopButton::OnPressed);
}

// Tests the highest band first, so each later test needs only its lower bound: 85 is high, 55 is
// medium and 10 is low.
Color ShopDailyShopButton::DiscountColor(int discount) const {
    if (discount >= HIGH_DISCOUNT) return highDiscountColor;
    return discount >= MEDIUM_DISCOUNT ? mediumDiscountColor : lowDiscountColor;
}

// Fills the slot in two stages: item, title and discount banner for every state, then the one face
// that fits. Bought comes before free, free before ad, and ad before the price.
void ShopDailyShopButton::Init(const DailyShop::Button& button) {
    data = button;
    SceneObject& self = Object();
    // itemParent stands for all three references: they are set together on the first Init, so
    // testing one is enough.
    if (!itemParent) {
        itemParent = &self.Child("TopStroke/Item");
        titleText = &self.Get<Text>("TopStroke/TitleBox/Title");
        discountedTitleText = &self.Get<Text>("TopStroke/TitleBox/TitleDiscounted");
    }
    // A record without an item leaves the item area untouched.
    if (button.item) RewardMenu::FillWithViews(*itemParent, {button.item});

    // A discount of 0 uses the plain title and hides the banner; its text and colour are then not
    // updated.
    const bool discounted = button.discount > 0;
    GameUtils::SetActive(titleText->Object(), !discounted);
    GameUtils::SetActive(discountedTitleText->Object(), discounted);
    (discounted ? discountedTitleText : titleText)->SetText(button.name);
    Show(self, "TopStroke/Discount", discounted);
    if (discounted) {
        SetText(self, "TopStroke/Discount/Text",
                Localized("shop.off", Format("{0}%\nOFF", button.discount), Named("percent", button.discount)));
        self.Get<Box>("TopStroke/Discount/Banner").SetColor(DiscountColor(button.discount));
    }

    // Each flag rules out the ones before it. If the slot is unbought, the free take is used and
    // an ad is ready, free is false and ad is true, so AdGroup shows alone.
    const bool free = !button.bought && button.free.canUse;
    const bool ad = !button.bought && !button.free.canUse && button.ad.canUse;
    Show(self, "TopStroke/BoughtGroup", button.bought);
    Show(self, "TopStroke/FreeGroup", free);
    Show(self, "TopStroke/AdGroup", ad);
    Show(self, "TopStroke/Bottom", !button.bought && !button.free.canUse && !button.ad.canUse);
    self.Get<UiNotification>("Notification")
        .SetNotification(button.free.canUse || button.ad.canUse ? Kind::DEFAULT : Kind::NONE);
    // These two faces have no text that depends on the record; what follows serves the ad and
    // price faces.
    if (button.bought || free) return;
    if (ad) {
        // With 2 attempts left the button reads "(2) Free".
        const int times = button.ad.remainingAttempts;
        return SetText(self, "TopStroke/AdGroup/Text",
                       Localized("shop.free-times", Format("({0}) Free", times), Named("times", times)));
    }
    const ItemType type = button.convert.type;
    // This only reports: for any other type both icons below are hidden and the price is written
    // all the same.
    VDebug::Assert(type == ItemType::COIN || type == ItemType::GEM,
                   Format("Unexpected price convert type for daily shop: {0}", type));
    Show(self, "TopStroke/Bottom/GemIcon", type == ItemType::GEM);
    Show(self, "TopStroke/Bottom/CoinIcon", type == ItemType::COIN);
    SetText(self, "TopStroke/Bottom/Price", GameUtils::Abbr(button.convert.count, true));
}

void ShopDailyShopButton::OnPressed() {
    // The left side must come first, as bought is read through the optional. A bought slot drops
    // the press silently.
    if (!VDebug::Assert(data.has_value(), "Daily shop button data is null") || data->bought) return;
    const ShopBuyMethod* methods[] = {&data->free, &data->ad, &data->convert}; // in the order that they are offered
    for (const ShopBuyMethod* method : methods)
        if (method->canUse) return Press(*method);
    // Reached when the slot is not bought and none of its three methods can be used.
    VDebug::LogError("Failed to determine what to do after daily shop button press");
}

// Gem pack

void ShopGemPack::Describe(Fields& fields) {
    fields.Action("OnPressed", this, &ShopGemPack::OnPressed);
}

void ShopGemPack::Init(const ShopGemUiData& pack) {
    data = pack;
    SceneObject& top = Object().Child("TopStroke");
    SetText(top, "Bottom/Price", pack.money.price);
    SetText(top, "TitleBox/Title", GameUtils::Abbr(pack.count, true));
    SceneObject& extra = top.Child("ExtraValue");
    // Switches the badge only when its state differs from the record, so a refill with the same
    // value does not touch it.
    if (extra.IsActiveSelf() != pack.extraValue) GameUtils::SetActive(extra, pack.extraValue);
    // Title and badge both come from pack.count, so the badge offers as much again as the title.
    if (pack.extraValue) SetText(extra, "GemGroup/Text", "+" + GameUtils::Abbr(pack.count, true));
}

void ShopGemPack::OnPressed() {
    if (VDebug::Assert(data.has_value(), "Gem pack data is null")) Press(data->money);
}

// Coin pack

void ShopCoinPack::Describe(Fields& fields) {
    fields.Action("OnPressed", this, &ShopCoinPack::OnPressed);
}

// Picks the first way that can be used, free before ad. GEM is what remains, whether or not
// gem.canUse is set.
void ShopCoinPack::Init(const ShopCoinUiData& pack) {
    data = pack;
    SetState(pack.free.canUse ? State::FREE : pack.ad.canUse ? State::AD : State::GEM);
}

// Applies a state to the card. It also records the state for OnPressed, so the visible group and
// the action behind the press cannot differ.
void ShopCoinPack::SetState(State newState) {
    state = newState;
    SceneObject& top = Object().Child("TopStroke");
    Show(top, "FreeGroup", state == State::FREE);
    Show(top, "AdGroup", state == State::AD);
    Show(top, "GemGroup", state == State::GEM);
    // Without a record only the groups can change; the texts and the notification wait for Init.
    if (!data) return;
    if (state == State::GEM) SetText(top, "GemGroup/Text", GameUtils::Abbr(data->gem.count, true));
    SetText(top, "TitleBox/Title", GameUtils::Abbr(data->count, true));
    SetText(top, "Bottom/Name",
            Localized("shop.hours-coins", Format("{0} hours\nRecon Coins", data->valueHours),
                      Named("hours", data->valueHours)));
    // The mark shows for the takes that cost no gems, FREE and AD, and is cleared for GEM.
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

// Supply crate

void ShopSupplyCrate::Describe(Fields& fields) {
    fields.Action("OnAdPressed", this, &ShopSupplyCrate::OnAdPressed);
    fields.Action("OnGemPressed", this, &ShopSupplyCrate::OnGemPressed);
    fields.Action("OnKeyPressed", this, &ShopSupplyCrate::OnKeyPressed);
}

// Refills the crate and chooses between its key and gem buttons, which are never shown together.
// The ad button is independent of that choice. Any running timer is stopped first, so repeated
// calls leave one routine at most.
void ShopSupplyCrate::Init(const ShopCrateUiData& crate) {
    StopAllRoutines();
    data = crate;
    SceneObject& top = Object().Child("TopStroke");
    SceneObject& buttons = top.Child("BottomButtons");
    const UserManager& user = UserManager::Instance();
    // Types other than COMMON are counted in elite keys.
    const std::int64_t keys = crate.type == CrateType::COMMON ? user.GetCommonKey() : user.GetEliteKey();
    const bool enoughKeys = keys >= crate.key.count;
    // The key button wins when the player has enough keys, and also stands in when gems cannot be
    // used. With 0 keys and a price of 1, a usable gem offer shows the gem button; without one the
    // key button shows despite the shortage.
    const bool key = crate.key.canUse && (enoughKeys || !crate.gem.canUse);
    Show(buttons, "KeyButton", key);
    Show(buttons, "GemButton", crate.gem.canUse && !key);
    Show(buttons, "AdButton", crate.ad.canUse);
    // The mark needs enough keys, not just a visible button, so a key button shown for lack of a
    // gem offer stays unmarked.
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
    // An inactive crate gets its texts but no timer. OnDisable stops a running timer, and only
    // another Init starts it again.
    if (Object().IsActiveInHierarchy()) StartRoutine(UpdateTimer());
}

// Loops until its routine is stopped, rewriting the text ten times a second. It reads data without
// a test, which holds because Init fills the record before starting it. Since it reads the stored
// record on each pass, the switch between blank and countdown follows the last Init.
Routine ShopSupplyCrate::UpdateTimer() {
    Text& timer = Object().Get<Text>("TopStroke/BottomButtons/FreeTimer");
    for (;;) {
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

// Special crate

void ShopSpecialEquipmentPanel::Describe(Fields& fields) {
    fields.Action("OnX1Pressed", this, &ShopSpecialEquipmentPanel::OnX1Pressed);
    fields.Action("OnX10Pressed", this, &ShopSpecialEquipmentPanel::OnX10Pressed);
}

void ShopSpecialEquipmentPanel::Init(const ShopSpecialCrateUiData& crate) {
    data = crate;
    SceneObject& top = Object().Child("TopStroke");
    SetText(top, "BottomButtons/GemButton1/Base/Contents2/Text", Format("x{0}", crate.x1Gem.count));
    SetText(top, "BottomButtons/GemButton10/Base/Contents2/Text", Format("x{0}", crate.x10Gem.count));
    // Finds the guarantee for excellent equipment, either special or ordinary. Each match
    // overwrites the one before, so the last matching row counts: rows with 8 and then 5 give 5.
    // Without a match the result is 0.
    const auto last = [&](bool special) {
        int left = 0;
        for (const ShopSpecialCrateUiData::PossibleReward& row : crate.possibleRewards)
            if (row.reward.quality == EquipmentQuality::EXCELLENT && row.reward.special == special)
                left = row.currentGuarantee;
        return left;
    };
    const int excellent = last(false);
    const int special = last(true);
    // Both the bare number and the finished phrase are passed, so a translation can use "opens" as
    // it is or build its own wording from "times".
    SetText(top, "NextGroup/NextExcellentText",
            Localized("shop.special-supplies-count-excellent",
                      "Get <color=#cf56dd>Excellent</color> in " + Opens(excellent), Named("times", excellent),
                      Named("opens", Opens(excellent))));
    SetText(top, "NextGroup/NextSpecialExcellentText",
            Localized("shop.special-supplies-count-special-excellent",
                      "Get <color=#cf56dd>Special Excellent</color> in " + Opens(special), Named("times", special),
                      Named("opens", Opens(special))));
    SetText(top, "Title/Text", crate.name);
}

void ShopSpecialEquipmentPanel::OnX1Pressed() {
    if (VDebug::Assert(data.has_value(), "Special crate data is null")) Press(data->x1Gem);
}

void ShopSpecialEquipmentPanel::OnX10Pressed() {
    if (VDebug::Assert(data.has_value(), "Special crate data is null")) Press(data->x10Gem);
}

// Section title

void ShopMenuSectionTitle::Shine() {
    // The leading colons name the component class; inside this class plain Shine means the method.
    Object().Get<::Shine>("Base").Play(SHINE_SECONDS);
}

// Stops a shine left over from before the title was disabled, so it does not reappear in the
// middle of one. A base without the component is accepted here, unlike in Shine.
void ShopMenuSectionTitle::OnEnable() {
    if (auto* shine = Object().Child("Base").Find<::Shine>()) shine->Stop();
}
