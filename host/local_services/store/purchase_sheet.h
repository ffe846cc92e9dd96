// The store's purchase sheet: what is being bought and for how much, with Buy and Cancel. It takes all input while it
// shows, and the back key cancels it.
#pragma once

#include "engine/scene/component.h"

#include <functional>

class Image;
class InputState;
class Text;
struct StoreProduct;

class PurchaseSheet final : public Component {
public:
    static bool IsShowing();
    // Before the game sees the frame's input: keeps keys and pads from it while the sheet shows.
    static void TakeKeys(InputState& input);

    // Fills the sheet in; `closed` hears whether the player bought it, once.
    void Offer(const StoreProduct& product, std::function<void(bool bought)> closed);

    void Describe(Fields& fields) override;

private:
    void Buy() { Close(true); }
    void Cancel() { Close(false); }
    void Close(bool bought);

    Ref<Text> item;
    Ref<Text> price;
    Ref<Image> icon;
    std::function<void(bool bought)> closed;
};
