#include "host/local_services/local_services.h"

#include "host/local_services/ads/placeholder_ad.h"

void LocalServices::BeginFrame(InputState& input) {
    PlaceholderAd::TakeKeys(input);
    LaterAnswers::Deliver();
    notifications.Update();
}
