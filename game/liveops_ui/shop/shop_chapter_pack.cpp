/*
 * Fills a chapter pack's card from one record and answers its press. Init keeps a copy of the
 * record and switches the card between its for-sale and its purchased look. OnPressed later reads
 * that copy to choose between buying the pack and a toast that says it is already owned.
 */
#include "game/liveops_ui/shop/shop_chapter_pack.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "framework/core/logging/v_debug.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/shop/shop_card.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(ShopChapterPack);

using namespace ShopCard;

void ShopChapterPack::Describe(Fields& fields) {
    fields.Action("OnPressed", this, &ShopChapterPack::OnPressed);
}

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
    // std::exchange returns the old flag while setting it, so the rewards are built and animated
    // on the first Init only; later calls refresh just the texts and groups around them.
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
    // The record is empty until Init has run, so an earlier press ends here.
    if (!VDebug::Assert(data.has_value(), "Chapter pack data is null")) return;
    if (!data->purchased) return Press(data->money);
    UiManager::Instance().ShowToastMessage(Localized("shop.pack-already-purchased", "Pack is already purchased!"));
}
