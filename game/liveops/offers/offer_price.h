// Offers priced in money go through the store: it writes their price, shows its purchase sheet when one is pressed, and
// says whether the player bought it. Only then is the offer taken, as it was pressed.
#pragma once

#include <functional>
#include <string>

namespace OfferPrice {
// The store's price of the product ("$4.99"), or a word that says it is not on sale.
std::string Label(const std::string& productId);
// Opens the store's purchase sheet. `take` runs once, on a later frame, if the player buys; a cancel changes nothing.
void Buy(const std::string& productId, std::function<void()> take);
// The sound of an offer that has just been taken.
void PlayTaken();
} // namespace OfferPrice
