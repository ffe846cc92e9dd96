/*
 * Reads the offers table and serves it through static calls that also work when the scene has no
 * such component. In that case the label is empty and asking for a pack throws.
 */
#include "framework/common_ui/common_ui_offers.h"

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"

#include <fmt/core.h>
#include <stdexcept>

REGISTER_COMPONENT(CommonUiOffers);

void GemPack::Describe(Fields& fields) {
    fields.Required("gems", gems);
    fields.Required("label", label);
    fields.Check(gems > 0, "a pack holds at least one gem");
}

void CommonUiOffersConfig::Describe(Fields& fields) {
    fields("freeGems", freeGems);
    fields("packs", packs);
    fields("noAdsOffer", noAdsOffer);
    fields("noAdsLabel", noAdsLabel);
    fields.Check(freeGems >= 0, "the free card cannot take gems");
}

void CommonUiOffers::Describe(Fields& fields) {
    if (std::string table; fields("config", table)) config = ReadAs<CommonUiOffersConfig>(DataFiles::Table(table));
}

std::string CommonUiOffers::PackId(int pack) {
    return fmt::format("gems-{}", pack);
}

void CommonUiOffers::TakeNoAdsOffer() {
    EventManager::Call<Events::Monetization::NoAdsPurchased>();
}

const std::string& CommonUiOffers::NoAdsLabel() {
    // Being static, the empty string outlives the call, so the returned reference stays valid
    // without a component.
    static const std::string none;
    return Exists() ? Instance().config.noAdsLabel : none;
}

const GemPack& CommonUiOffers::Pack(int pack) {
    // Without a component PackCount is 0, so this throws before Instance is reached. Packs count
    // from 1 and the vector from 0: pack 1 is packs[0].
    if (pack < 1 || pack > PackCount()) throw std::out_of_range(fmt::format("there is no pack {}", pack));
    return Instance().config.packs[pack - 1];
}
