/*
 * Draws one daily-shop slot from its record and routes the press on it. Init stores a copy, fills
 * the item and title, then settles which of four faces shows: bought, free, ad or price. OnPressed
 * tries the ways of paying in that same order on the stored copy, so the press matches the face.
 * The discount decides both which title object is used and the banner's colour.
 */
#include "game/liveops_ui/shop/shop_daily_shop_button.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/box.h"
#include "engine/ui/text.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/shop/shop_card.h"
#include "game/menus/shell/ui_notification.h"

REGISTER_COMPONENT(ShopDailyShopButton);

namespace {

using Kind = UiNotification::Notification;

constexpr int HIGH_DISCOUNT = 70;
constexpr int MEDIUM_DISCOUNT = 40;

} // namespace

using namespace ShopCard;

void ShopDailyShopButton::Describe(Fields& fields) {
    fields("lowDiscountColor", lowDiscountColor);
    fields("mediumDiscountColor", mediumDiscountColor);
    fields("highDiscountColor", highDiscountColor);
    fields.Action("OnPressed", this, &ShopDailyShopButton::OnPressed);
}

// Both bounds are inclusive: 70 gives the high colour, 69 and 40 the medium one, 39 the low one.
Color ShopDailyShopButton::DiscountColor(int discount) const {
    if (discount >= HIGH_DISCOUNT) return highDiscountColor;
    return discount >= MEDIUM_DISCOUNT ? mediumDiscountColor : lowDiscountColor;
}

void ShopDailyShopButton::Init(const DailyShop::Button& button) {
    data = button;
    SceneObject& self = Object();
    // The parts are looked up on the first Init and reused by later ones.
    if (!itemParent) {
        itemParent = &self.Child("TopStroke/Item");
        titleText = &self.Get<Text>("TopStroke/TitleBox/Title");
        discountedTitleText = &self.Get<Text>("TopStroke/TitleBox/TitleDiscounted");
    }
    if (button.item) RewardMenu::FillWithViews(*itemParent, {button.item});

    // Two title objects stand for the plain and the discounted look, and only the one that shows
    // gets the name.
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

    // The flags exclude one another: on an unbought slot with both free and ad usable, free is
    // true, ad is false and the price row is hidden.
    const bool free = !button.bought && button.free.canUse;
    const bool ad = !button.bought && !button.free.canUse && button.ad.canUse;
    Show(self, "TopStroke/BoughtGroup", button.bought);
    Show(self, "TopStroke/FreeGroup", free);
    Show(self, "TopStroke/AdGroup", ad);
    Show(self, "TopStroke/Bottom", !button.bought && !button.free.canUse && !button.ad.canUse);
    self.Get<UiNotification>("Notification")
        .SetNotification(button.free.canUse || button.ad.canUse ? Kind::DEFAULT : Kind::NONE);
    if (button.bought || free) return;
    if (ad) {
        const int times = button.ad.remainingAttempts;
        return SetText(self, "TopStroke/AdGroup/Text",
                       Localized("shop.free-times", Format("({0}) Free", times), Named("times", times)));
    }
    const ItemType type = button.convert.type;
    // The result is not used, so another type is reported but the code goes on, with both icons
    // hidden and the price still written.
    VDebug::Assert(type == ItemType::COIN || type == ItemType::GEM,
                   Format("Unexpected price convert type for daily shop: {0}", type));
    Show(self, "TopStroke/Bottom/GemIcon", type == ItemType::GEM);
    Show(self, "TopStroke/Bottom/CoinIcon", type == ItemType::COIN);
    SetText(self, "TopStroke/Bottom/Price", GameUtils::Abbr(button.convert.count, true));
}

void ShopDailyShopButton::OnPressed() {
    // The record is tested first because bought can only be read from a filled one; a bought slot
    // ignores the press without a message.
    if (!VDebug::Assert(data.has_value(), "Daily shop button data is null") || data->bought) return;
    const ShopBuyMethod* methods[] = {&data->free, &data->ad, &data->convert}; // in the order that they are offered
    for (const ShopBuyMethod* method : methods)
        if (method->canUse) return Press(*method);
    VDebug::LogError("Failed to determine what to do after daily shop button press");
}
