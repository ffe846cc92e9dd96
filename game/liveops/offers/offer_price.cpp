/*
 * Passes an offer's price and purchase to the platform's store and leaves the granting, and the
 * call to PlayTaken, to the caller.
 */
#include "game/liveops/offers/offer_price.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "engine/platform/services/services.h"
#include "engine/platform/services/store_service.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"

namespace {
StoreService& Store() {
    return Engine::GetHost().GetServices().Store();
}
} // namespace

std::string OfferPrice::Label(const std::string& productId) {
    std::string price = Store().Price(productId);
    // An empty price means the store has none to show, so the label falls back to the localized
    // text.
    if (!price.empty()) return price;
    return LocalizationUtils::GetLocalizedString("Messages", "offer.unavailable", "Not on sale");
}

void OfferPrice::Buy(const std::string& productId, std::function<void()> take) {
    // The product id and `take` are captured by value because the answer comes after Buy has
    // returned.
    Store().Purchase(productId, [productId, take = std::move(take)](bool bought) {
        if (bought)
            take();
        else
            VDebug::Log("The purchase of " + productId + " was cancelled.");
    });
}

void OfferPrice::PlayTaken() {
    AudioManager::Sfx().Play("game", "offer-taken");
}
