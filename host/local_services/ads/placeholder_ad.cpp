/*
 * Counts down a rewarded ad in a routine, one pass a frame, then hides it before granting the
 * reward.
 */
#include "host/local_services/ads/placeholder_ad.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/ui/text.h"

#include <cmath>

REGISTER_COMPONENT(PlaceholderAd);

void PlaceholderAd::Describe(Fields& fields) {
    fields("progress", progress);
    fields("seconds", seconds);
    fields.Action("Close", this, &PlaceholderAd::Dismiss);
}

void PlaceholderAd::CountDown(std::function<void()> onRewardEarned) {
    StartRoutine(RunCountdown(std::move(onRewardEarned)));
}

Routine PlaceholderAd::RunCountdown(std::function<void()> onRewardEarned) {
    for (float left = REWARD_DELAY; left > 0; left -= Time::UnscaledDelta()) {
        progress->SetFillAmount(1 - left / REWARD_DELAY);
        // Rounded up, so that 0.2 seconds left shows as 1 and 0 never appears.
        seconds->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        co_await NextFrame();
    }
    Hide();
    onRewardEarned();
}
