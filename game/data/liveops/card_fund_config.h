// The cards of the card fund: what each gives while it runs, the gems of taking it and of each day, and its offer.
#pragma once

#include "game/data/liveops/fund_types.h"

#include <map>
#include <string>
#include <vector>

struct DataNode;

struct CardFundConfig {
    struct Benefit {
        CardFundBenefitType type = CardFundBenefitType::PATROL_EARNINGS_FACTOR;
        int value = 0;
    };

    struct Card {
        std::string name;
        CardFundType type = CardFundType::MONTHLY;
        std::vector<Benefit> benefits; // while the card runs
        int purchaseGemReward = 0;     // for each take
        int dailyGemReward = 0;        // for each day that it runs
        std::string productId;
        std::string analyticsId; // joined to "CardFund_"
    };

    std::vector<Card> cards;
    std::map<CardFundType, Card> cardsDictionary;

    // The contents of config/card-fund.json, loaded and checked on first use.
    static const CardFundConfig& Get();
    static CardFundConfig Read(const DataNode& node);

    // Null after an error.
    const Card* GetCard(CardFundType type) const;
};
