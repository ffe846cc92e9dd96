/*
 * Runs the services' share of a frame: open screens take input first, then due answers and
 * notifications follow.
 */
#include "host/local_services/local_services.h"

#include "host/local_services/ads/placeholder_ad.h"
#include "host/local_services/store/purchase_sheet.h"

void LocalServices::BeginFrame(InputState& input) {
    PlaceholderAd::TakeKeys(input);
    PurchaseSheet::TakeKeys(input);
    LaterAnswers::Deliver();
    notifications.Update();
}
