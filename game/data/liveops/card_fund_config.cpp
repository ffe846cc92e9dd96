/*
 * Reads the cards of the fund into a list in written order and a map by type, which GetCard
 * searches. Read insists that each kind of card appears exactly once, so a lookup by a named type
 * succeeds on any config it returns.
 */
#include "game/data/liveops/card_fund_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_lookup.h"
#include "game/data/config/config_reading.h"

namespace {

const ConfigFile<CardFundConfig> SOURCE("config/card-fund");

// The member's key names the benefit and its value is the amount: "MAX_ENERGY_PLUS": 20 gives that
// type with 20.
CardFundConfig::Benefit ReadBenefit(const DataNode& member) {
    CardFundConfig::Benefit benefit{ReadKey<CardFundBenefitType>(member)};
    ReadValue(member, benefit.value);
    if (benefit.value <= 0) member.Fail("a benefit needs a positive value");
    return benefit;
}

} // namespace

const CardFundConfig& CardFundConfig::Get() {
    return SOURCE.Get();
}

// The card screen shows both kinds side by side, so each is written once.
CardFundConfig CardFundConfig::Read(const DataNode& node) {
    CardFundConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        const DataNode cards = RequiredNode(fields, "cards");
        for (const DataNode& entry : ItemsOf(cards)) {
            Card& card = config.cards.emplace_back();
            Fields::ReadRecord(entry, [&](Fields& record) {
                record.Required("name", card.name);
                record.Required("type", card.type);
                // The map holds only earlier cards here, since this one is added after its record
                // is read. The type must be read before this test.
                record.Check(!config.cardsDictionary.contains(card.type), "each card may be written once");
                const DataNode benefits = OptionalNode(record, "benefits");
                for (const DataNode& member : MembersOf(benefits)) card.benefits.push_back(ReadBenefit(member));
                ReadPositive(record, "purchaseGemReward", card.purchaseGemReward);
                ReadPositive(record, "dailyGemReward", card.dailyGemReward);
                record.Required("productId", card.productId);
                record.Required("analyticsId", card.analyticsId);
            });
            // The map keeps its own copy, so a later change to `cards` would not reach GetCard.
            config.cardsDictionary[card.type] = card;
        }
        for (const CardFundType type : EnumValues<CardFundType>())
            if (!config.cardsDictionary.contains(type)) cards.Fail(Format("no card of the kind {0}", type));
    });
    return config;
}

const CardFundConfig::Card* CardFundConfig::GetCard(CardFundType type) const {
    return FindOrLog(cardsDictionary, type, "Card data not found for {0}");
}
