#include "game/liveops/offer_price.h"

#include "framework/core/localization/localization_utils.h"

std::string OfferPrice::Label() {
    return LocalizationUtils::GetLocalizedString("Messages", "offer.free", "Free");
}
