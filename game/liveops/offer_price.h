// What the price label of an offer priced in money reads. The game has no payment step: pressing such an offer takes
// it.
#pragma once

#include <string>

namespace OfferPrice {
std::string Label();
// The sound of an offer that has just been taken.
void PlayTaken();
} // namespace OfferPrice
