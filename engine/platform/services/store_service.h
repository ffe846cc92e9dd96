// The store that sells the game's products for money. Its purchase sheet is its own: the game names a product, and
// the store shows what it is and what it costs, and says on a later frame whether it was bought.
#pragma once

#include <functional>
#include <string>

class StoreService {
public:
    virtual ~StoreService() = default;

    // What the product costs, as the store writes it ("$4.99"), or "" when the store does not sell it.
    virtual std::string Price(const std::string& productId) const = 0;
    // Shows the purchase sheet. `done` hears once, on the main thread, whether the player bought it; a product that
    // the store does not sell is never bought.
    virtual void Purchase(const std::string& productId, std::function<void(bool bought)> done) = 0;
};
