/*
 * Shows one product and passes the player's choice to the callback given to Offer. Buy, Cancel and
 * the back key all end in Close, which hides the sheet before it answers.
 */
#include "host/local_services/store/purchase_sheet.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/local_services/store/local_store.h"

REGISTER_COMPONENT(PurchaseSheet);

void PurchaseSheet::Describe(Fields& fields) {
    fields.Bind("item", item);
    fields.Bind("price", price);
    fields.Bind("icon", icon);
    fields.Action("Buy", this, &PurchaseSheet::Buy);
    fields.Action("Cancel", this, &PurchaseSheet::Dismiss);
}

void PurchaseSheet::Offer(const StoreProduct& product, std::function<void(bool bought)> onClosed) {
    item->SetText(product.title);
    price->SetText(LocalStore::FormatPrice(product.cents));
    if (!product.icon.empty()) icon->SetIcon(product.icon);
    // A product without an icon hides the image, which would otherwise keep what it held.
    icon->Object().SetActive(!product.icon.empty());
    closed = std::move(onClosed);
    Show();
}

void PurchaseSheet::Close(bool bought) {
    // The exchange below leaves `closed` empty, so a second Close answers nobody.
    Hide();
    // Copied first: the answer may open another sheet.
    if (auto answer = std::exchange(closed, nullptr)) answer(bought);
}
