/*
 * Supplies the translated label, with "Free" as its fallback text, and plays the sound of a taken
 * offer.
 */
#include "game/liveops/offer_price.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/localization/localization_utils.h"

std::string OfferPrice::Label() {
    return LocalizationUtils::GetLocalizedString("Messages", "offer.free", "Free");
}

void OfferPrice::PlayTaken() {
    AudioManager::Sfx().Play("game", "offer-taken");
}
