/*
 * Fills the coin view from a CoinItem, whose flag `hours` picks the icon and the texts.
 */
#include "game/liveops_ui/rewards/views/coin_ui_item.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/core/localization/localization_utils.h"
#include "game/data/utils/game_utils.h"

REGISTER_COMPONENT(CoinUiItem);

void CoinUiItem::InitInternal(const Item& item) {
    data = item.As<CoinItem>();
    // A count of zero or less leaves the label blank; the title is empty then too.
    SetCount(data.count > 0 ? GameUtils::Abbr(data.count) : "");
    Object().Child("Icon/IconHour").SetActive(data.hours);
    // Turns off the Image component and not its object, because IconHour is a child of "Icon" and
    // would vanish with it.
    Object().Get<Image>("Icon").SetEnabled(!data.hours);
}

std::string CoinUiItem::GetTitle() const {
    if (data.count <= 0) return "";
    return data.hours ? LocalizationUtils::GetLocalizedString("Items", "recon-coins.title", "Recon Coins")
                      : LocalizationUtils::GetLocalizedString("Items", "coins.title", "Coins");
}

std::string CoinUiItem::GetDescription() const {
    if (data.count <= 0 || !data.hours) return "";
    return LocalizationUtils::GetLocalizedString(
        "Items", "recon-coins.description", Format("Get {0}h of Recon Coins", data.count), Named("count", data.count));
}
