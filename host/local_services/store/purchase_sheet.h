// The store's purchase sheet: what is being bought and for how much, with Buy and Cancel. It takes all input while it
// shows, and the back key cancels it.
#pragma once

#include "host/local_services/cover_screen.h"

#include <functional>

class Image;
class Text;
struct StoreProduct;

class PurchaseSheet final : public CoverScreen<PurchaseSheet> {
public:
    // Fills the sheet in; `closed` hears whether the player bought it, once.
    void Offer(const StoreProduct& product, std::function<void(bool bought)> closed);

    void Describe(Fields& fields) override;

    // The back key's, and Cancel's.
    void Dismiss() { Close(false); }

private:
    void Buy() { Close(true); }
    void Close(bool bought);

    Ref<Text> item;
    Ref<Text> price;
    Ref<Image> icon;
    std::function<void(bool bought)> closed;
};
