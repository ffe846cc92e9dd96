// The card fund, the "Monthly Chip": cards that run for 30 days from each take. A running card earns gems for each
// local calendar day, collected in one claim with those of its takes, and gives benefits that other features ask for:
// more idle earnings and quick earnings, a higher energy maximum, rewarded placements without an ad.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/card_fund_ui_data.h"

class CardFundManager final : public Component, public Singleton<CardFundManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "card-fund.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr int PURCHASE_DAYS = 30; // added by each take

    // All dates are local midnights of the game clock.
    struct Card {
        DateTime endDate;            // the first day on which the card no longer runs
        bool isPurchased = false;    // the card runs; cleared by the expiry check
        DateTime lastClaimDate;      // the last day whose gems have been collected
        int purchaseRewardCount = 0; // takes whose gems have not been collected
    };

    struct CardFundSave {
        OrderedMap<CardFundType, Card> cards; // in the order in which their kinds were first met
    };

    // The sum over the running cards of the first benefit of this kind of each.
    int GetBenefitValue(CardFundBenefitType type) const;
    int GetPatrolEarningsFactor() const { return GetBenefitValue(CardFundBenefitType::PATROL_EARNINGS_FACTOR); }
    int GetMaxQuickPatrolByEnergyPlus() const {
        return GetBenefitValue(CardFundBenefitType::MAX_QUICK_PATROL_BY_ENERGY_PLUS);
    }
    int GetMaxEnergyPlus() const { return GetBenefitValue(CardFundBenefitType::MAX_ENERGY_PLUS); }
    bool IsAdFreeRewards() const { return GetBenefitValue(CardFundBenefitType::AD_FREE_REWARD) > 0; }

    CardFundState GetCardFundState(CardFundType type) const;
    bool IsAnyClaimPossible() const;
    bool IsAnyCardActive() const;
    // Today while the card runs, else its last day.
    static DateTime GetNewLastClaimDate(const Card& card);
    int GetUnclaimedDailyRewardCount(CardFundType type) const;
    int GetUnclaimedPurchaseRewardCount(CardFundType type) const;
    int GetCurrentGemReward(CardFundType type) const;

    CardFundUiData GetCardFundUiData();
    // Collects everything that the card has earned, through the reward screen unless `quiet`.
    void OnClaimClicked(CardFundType type, bool quiet);
    // Takes the card's offer: 30 more days and one more purchase reward.
    void OnPurchaseClicked(CardFundType type);
    void CheatClaim();

private:
    void Start() override;
    void Init();
    void TimerReset(bool firstTime);
    Routine CheckExpiry();
    void OnChanged() const;
    void SaveAndCall() const;
    const Card* Find(CardFundType type) const;
    static Card NewCard();
    void Load();
    void Repair();
    void InitFirstTime();
    void UpdateSaveIfConfigChanged();
    void Save() const;

    CardFundSave save;
};
