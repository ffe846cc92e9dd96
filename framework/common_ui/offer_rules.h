// The no-ads offer as the ready-made screens see it: owned (kept by the ad manager), available (the host has one, and
// offers are on), and taken by raising its purchase.
#pragma once

namespace OfferRules {

// Both offer dialogs hold their close button back this long after the show, in seconds of real time.
constexpr float CLOSE_BUTTON_DELAY = 3;

// The offers switch is on and the host has a no-ads pack. Says nothing of whether it is owned.
bool CanOfferNoAds();

} // namespace OfferRules
