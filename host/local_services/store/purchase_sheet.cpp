#include "host/local_services/store/purchase_sheet.h"

#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/local_services/store/local_store.h"

namespace {
AppStatic<Ref<PurchaseSheet>> showing;
}

REGISTER_COMPONENT(PurchaseSheet);

bool PurchaseSheet::IsShowing() {
    return static_cast<bool>(*showing);
}

void PurchaseSheet::TakeKeys(InputState& input) {
    if (!IsShowing()) return;
    if (input.WasPressed(Key::ESCAPE) || input.WasPressed(PadButton::EAST)) (*showing)->Cancel();
    input.DropKeysAndPad();
}

void PurchaseSheet::Describe(Fields& fields) {
    fields.Bind("item", item);
    fields.Bind("price", price);
    fields.Bind("icon", icon);
    fields.Action("Buy", this, &PurchaseSheet::Buy);
    fields.Action("Cancel", this, &PurchaseSheet::Cancel);
}

void PurchaseSheet::Offer(const StoreProduct& product, std::function<void(bool bought)> onClosed) {
    item->SetText(product.title);
    price->SetText(LocalStore::FormatPrice(product.cents));
    if (!product.icon.empty()) icon->SetIcon(product.icon);
    icon->Object().SetActive(!product.icon.empty());
    closed = std::move(onClosed);
    *showing = this;
}

void PurchaseSheet::Close(bool bought) {
    if (*showing == this) *showing = {};
    Object().SetActive(false);
    Object().Destroy();
    // Copied first: the answer may open another sheet.
    if (auto answer = std::exchange(closed, nullptr)) answer(bought);
}
