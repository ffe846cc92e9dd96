/*
 * Loads the special offers and refuses entries that could not be told apart or that hold an empty
 * item. Read goes through the list in file order and hands each entry to ReadOffer together with
 * the offers accepted so far, which is how a repeated id is noticed.
 */
#include "game/data/liveops/purchase_offer_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

#include <algorithm>

namespace {

const ConfigFile<PurchaseOfferConfig> SOURCE("config/purchase-offers");

PurchaseOfferData ReadOffer(const DataNode& entry, const std::vector<PurchaseOfferData>& earlier) {
    PurchaseOfferData offer;
    Fields::ReadRecord(entry, [&](Fields& fields) {
        fields.Required("id", offer.id);
        fields.Check(!offer.id.empty(), "an offer needs an id");
        // Offers are searched by id, so a second one under the same id could not be told from the
        // first. With the ids a, b, a the third entry is refused.
        fields.Check(std::ranges::find(earlier, offer.id, &PurchaseOfferData::id) == earlier.end(),
                     "each id may be written once");
        fields.Required("targetProductId", offer.targetProductId);
        fields("title", offer.title);
        fields("description", offer.description);
        fields("timeLimitDays", offer.timeLimitDays);
        // Zero is allowed and is also the default, so an offer may leave the limit out.
        fields.Check(offer.timeLimitDays >= 0, "\"timeLimitDays\" cannot be negative");
        fields("valuePercent", offer.valuePercent);
        fields.Check(offer.valuePercent > 0, "\"valuePercent\" must be positive");
        fields("items", offer.items);
        offer.equipment = ReadEquipmentRewards(OptionalNode(fields, "equipment"));
    });
    // Runs once the record is complete and covers the items only. The failure is reported at the
    // offer's entry, not at the single item.
    for (const ItemTypeCount& item : offer.items)
        if (item.type == ItemType::NONE || item.count <= 0) entry.Fail("every item needs a type and a count");
    return offer;
}

} // namespace

const PurchaseOfferConfig& PurchaseOfferConfig::Get() {
    return SOURCE.Get();
}

PurchaseOfferConfig PurchaseOfferConfig::Read(const DataNode& node) {
    PurchaseOfferConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        const DataNode offers = RequiredNode(fields, "offers");
        // ReadOffer finishes before push_back changes the list, so the reference it gets stays
        // valid during the call and never includes the offer being read.
        for (const DataNode& entry : ItemsOf(offers)) config.offers.push_back(ReadOffer(entry, config.offers));
    });
    return config;
}
