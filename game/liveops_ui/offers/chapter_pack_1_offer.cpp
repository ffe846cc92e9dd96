/*
 * Fills the pop-up's card from the shop's data when shown. The close button, the background, Back
 * and Go all leave through OnClosePressed, so the way of hiding is set in one place.
 */
#include "game/liveops_ui/offers/chapter_pack_1_offer.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/liveops_ui/shop/shop_chapter_pack.h"
#include "game/liveops_ui/shop/shop_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(ChapterPack1Offer);

void ChapterPack1Offer::Describe(Fields& fields) {
    fields.Action("OnClosePressed", this, &ChapterPack1Offer::OnClosePressed);
    fields.Action("OnGoPressed", this, &ChapterPack1Offer::OnGoPressed);
}

// A fresh snapshot at every show: the card does not follow the shop while the pop-up is open.
void ChapterPack1Offer::OnShow() {
    const ShopMenuUiData shop = ShopManager::Instance().GetShopUiData();
    // Without packs the card is left as it was, and the first element is not read.
    if (shop.stagePacks.empty()) return;
    Object().Child("Panel").GetInChildren<ShopChapterPack>().Init(shop.stagePacks[0]);
}

void ChapterPack1Offer::OnClosePressed() {
    UiManager::Instance().Hide(*this, true, true, 1);
}

void ChapterPack1Offer::OnGoPressed() {
    // Closes the pop-up first, then switches to the shop, and only then asks the shop's screen to
    // go to the section.
    OnClosePressed();
    MainMenu::Instance().SetState(MainMenu::State::SHOP);
    ShopMenu::Instance().GoTo(ShopMenu::Section::CHAPTER_PACKS, true);
}

bool ChapterPack1Offer::HandleBackButton() {
    OnClosePressed();
    return true;
}
