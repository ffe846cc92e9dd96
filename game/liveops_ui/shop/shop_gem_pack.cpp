/*
 * Fills a gem pack's card and passes its press on to the money purchase in the record that Init
 * stored.
 */
#include "game/liveops_ui/shop/shop_gem_pack.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/shop/shop_card.h"

REGISTER_COMPONENT(ShopGemPack);

using namespace ShopCard;

void ShopGemPack::Describe(Fields& fields) {
    fields.Action("OnPressed", this, &ShopGemPack::OnPressed);
}

void ShopGemPack::Init(const ShopGemUiData& pack) {
    data = pack;
    SceneObject& top = Object().Child("TopStroke");
    // Without an icon name the picture stays as it was.
    if (!pack.icon.empty()) top.Get<Image>("Icon").SetIcon(pack.icon);
    SetText(top, "Bottom/Price", pack.money.price);
    SetText(top, "TitleBox/Title", GameUtils::Abbr(pack.count, true));
    SceneObject& extra = top.Child("ExtraValue");
    if (extra.IsActiveSelf() != pack.extraValue) GameUtils::SetActive(extra, pack.extraValue);
    // The badge repeats the title's count behind a plus, so it promises the same amount once more.
    if (pack.extraValue) SetText(extra, "GemGroup/Text", "+" + GameUtils::Abbr(pack.count, true));
}

void ShopGemPack::OnPressed() {
    if (VDebug::Assert(data.has_value(), "Gem pack data is null")) Press(data->money);
}
