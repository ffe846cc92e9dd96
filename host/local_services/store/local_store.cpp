/*
 * Sells products out of a list that is read from JSON on first use and then kept. Price and
 * Purchase both look products up through Find, which hands out a copy. A purchase is either
 * refused or opens a sheet; both ways the journal gets a line and the caller's answer goes through
 * LaterAnswers in the style that `answering` holds.
 */
#include "host/local_services/store/local_store.h"

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "host/local_services/service_journal.h"
#include "host/local_services/store/purchase_sheet.h"

#include <vector>

namespace {

constexpr const char* LIST = "config/store.json";

std::vector<StoreProduct> ReadList() {
    const DataNode& lines = DataFiles::Json(LIST).At("products");
    auto products = ReadAs<std::vector<StoreProduct>>(lines);
    // Each line is compared with those above it, so a repeated id is blamed on the later line.
    for (std::size_t line = 0; line < products.size(); ++line)
        for (std::size_t other = 0; other < line; ++other)
            if (products[other].id == products[line].id)
                lines.items[line].Fail(Format("\"{0}\" is sold twice", products[line].id));
    return products;
}

const std::vector<StoreProduct>& List() {
    // The optional tells a list not yet read from one that is empty.
    static AppStatic<std::optional<std::vector<StoreProduct>>> list;
    if (!*list) *list = ReadList();
    return **list;
}

} // namespace

void StoreProduct::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("title", title);
    fields.Reference("icon", icon, "icon");
    fields.Required("cents", cents);
    fields.Check(!id.empty(), "a product needs an id");
    fields.Check(cents > 0, "a price is more than nothing");
}

std::string LocalStore::FormatPrice(int cents) {
    // The two digits are written apart to keep a leading zero: 1205 gives 12, 0 and 5, so
    // "$12.05".
    return Format("${0}.{1}{2}", cents / 100, cents % 100 / 10, cents % 10);
}

std::optional<StoreProduct> LocalStore::Find(std::string_view productId) {
    for (const StoreProduct& product : List())
        if (product.id == productId) return product;
    return std::nullopt;
}

std::string LocalStore::Price(const std::string& productId) const {
    const std::optional<StoreProduct> product = Find(productId);
    return product ? FormatPrice(product->cents) : "";
}

void LocalStore::Purchase(const std::string& productId, std::function<void(bool bought)> done) {
    const std::optional<StoreProduct> product = Find(productId);
    // One sheet shows at a time, so a second purchase is refused like an unknown product.
    if (!product || PurchaseSheet::IsShowing()) {
        journal.Record(Format("purchase {0} refused", productId));
        return LaterAnswers::Post(answering, [done = std::move(done)](bool) { done(false); });
    }
    SceneObject& view = Template::Get("PurchaseSheet").Instantiate();
    view.SetName("PurchaseSheet");
    view.KeepAcrossScenes();
    // The style is copied now, so a later change to `answering` leaves this sheet alone. The
    // callback uses `this`, so the store must outlive the sheet.
    view.Get<PurchaseSheet>().Offer(
        *product, [this, id = product->id, style = answering, done = std::move(done)](bool bought) mutable {
            journal.Record(Format("purchase {0} {1}", id, bought ? "bought" : "cancelled"));
            LaterAnswers::Post(style, [bought, done = std::move(done)](bool fails) { done(bought && !fails); });
        });
}
