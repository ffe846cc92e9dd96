/*
 * Takes the monthly cards, moves the clock by days and checks what a claim pays, which benefits
 * run and what card-fund.bin holds. A claim pays the gems of the days not yet collected plus those
 * of uncollected takes, while the benefits depend on the card still running. After a clock move
 * the game must run for about a second before expiry shows. The last tests load damaged files and
 * check that unknown cards are dropped and payments stay bounded.
 */
#include "game/liveops/patrol_manager.h"
#include "game/services/rewarded_ad_manager.h"
#include "tests/game/liveops/funds/funds_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CardFundType;
using enum CardFundState;

constexpr int DAILY = 60;     // the monthly card's gems of each day
constexpr int PURCHASE = 300; // and of each take

class CardFund : public FundsTest {
protected:
    // Moves the clock to that time of the test's first day, or of a later one.
    void SetClock(int day, int hour, int minute = 0) {
        const DateTime target = DateTime(2027, 1, 4, hour, minute).AddDays(day);
        // Works from the present game time, so the clock may be moved from wherever the test left
        // it.
        host.clock.MoveWallClock((target - GameDateTime::Now()).TotalSeconds());
        RunFor(1.1); // the expiry check
    }

    // Whole days from 4 January, the same count that SetClock takes, so card ends can be compared
    // with the day numbers of a table.
    static int DaysOf(const DateTime& date) { return (date - DateTime(2027, 1, 4)).Days(); }
};

TEST_F(CardFund, ATakeAtMidnightLessAMinutePaysItsDayAndItsTake) {
    SetClock(0, 23, 59);
    Cards().OnPurchaseClicked(MONTHLY);
    EXPECT_EQ(Cards().GetCardFundState(MONTHLY), CLAIMABLE);
    // One minute of the day is left, yet it counts as a full day: 60 + 300 = 360.
    EXPECT_EQ(Cards().GetCurrentGemReward(MONTHLY), DAILY + PURCHASE);
    EXPECT_THAT(purchases, ElementsAre("test.chip.monthly"));

    const std::int64_t gems = User().GetGem();
    Cards().OnClaimClicked(MONTHLY, true);
    EXPECT_EQ(User().GetGem(), gems + DAILY + PURCHASE);
    EXPECT_EQ(Cards().GetCardFundState(MONTHLY), CLAIMED);
    Cards().OnClaimClicked(MONTHLY, true);
    EXPECT_EQ(User().GetGem(), gems + DAILY + PURCHASE) << "nothing more today";

    // A new day opens at midnight, and only its 60 gems are due, as the take was already paid.
    SetClock(1, 0, 0);
    EXPECT_EQ(Cards().GetCardFundState(MONTHLY), CLAIMABLE);
    EXPECT_EQ(Cards().GetCurrentGemReward(MONTHLY), DAILY);
}

TEST_F(CardFund, CountsItsDaysUpToItsLastAndDropsThemOnlyWhenTakenAfterIt) {
    struct Step {
        const char* what;
        int day;    // of the clock, from the first take
        bool take;  // before looking
        bool claim; // after looking
        CardFundState state;
        int gems; // that a claim would give
        int end;  // the day of the card's end, from the first day
        bool running;
    };
    // The rows build on one another. Claimed on day 5 and next on day 56, the card owes days 6 to
    // 56, which makes 51. The end day itself is not paid: with the end on 60, days 57 to 59 are
    // the last three, and day 61 adds none. A take while running moves the end by 30 days, from 30
    // to 60; one after expiry starts anew from its own day, 61 + 30 = 91.
    const Step steps[] = {
        {"taken", 0, true, true, CLAIMABLE, DAILY + PURCHASE, 30, true},
        {"five days unclaimed", 5, false, false, CLAIMABLE, 5 * DAILY, 30, true},
        {"taken while running", 5, true, true, CLAIMABLE, 5 * DAILY + PURCHASE, 60, true},
        {"claimed three days before the end", 56, false, true, CLAIMABLE, 51 * DAILY, 60, true},
        {"its last day", 59, false, false, CLAIMABLE, 3 * DAILY, 60, true},
        {"expired with three uncollected days", 61, false, false, CLAIMABLE, 3 * DAILY, 60, false},
        {"taken after expiry: the days are dropped", 61, true, false, CLAIMABLE, DAILY + PURCHASE, 91, true},
    };
    for (const Step& step : steps) {
        SetClock(step.day, 12);
        // The take comes before the look and the claim after it, so the expected gems are those
        // waiting before the row's own claim.
        if (step.take) Cards().OnPurchaseClicked(MONTHLY);
        EXPECT_EQ(Cards().GetCardFundState(MONTHLY), step.state) << step.what;
        EXPECT_EQ(Cards().GetCurrentGemReward(MONTHLY), step.gems) << step.what;
        const CardFundItemUiData card = Cards().GetCardFundUiData().items.at(0);
        EXPECT_EQ(DaysOf(card.endDateTime), step.end) << step.what;
        EXPECT_EQ(card.isPurchased, step.running) << step.what;
        EXPECT_EQ(Cards().GetPatrolEarningsFactor(), step.running ? 20 : 0) << step.what;
        if (step.claim) Cards().OnClaimClicked(MONTHLY, true);
    }

    Cards().OnClaimClicked(MONTHLY, true);
    // The card ended on day 91, but days 62 to 90 were not collected, so it stays claimable until
    // they are.
    SetClock(95, 12);
    EXPECT_EQ(Cards().GetCardFundState(MONTHLY), CLAIMABLE) << "up to its last day";
    Cards().OnClaimClicked(MONTHLY, true);
    // Expired and with nothing left to collect, the card is no longer active.
    EXPECT_EQ(Cards().GetCardFundState(MONTHLY), NOT_ACTIVE);
}

TEST_F(CardFund, RunningCardsAddTheirBenefitsAndTheSuperOneSkipsAds) {
    GoTo(AppState::UI);
    EXPECT_EQ(User().GetMaxEnergy(), 30);
    Cards().OnPurchaseClicked(MONTHLY);
    EXPECT_EQ(User().GetMaxEnergy(), 35);
    EXPECT_FALSE(RewardedAdManager::Instance().IsAdFreeRewards());
    Cards().OnPurchaseClicked(SUPER_MONTHLY);
    // Benefits add up: 5 from the first card and 10 from the second on top of 30.
    EXPECT_EQ(User().GetMaxEnergy(), 45);
    EXPECT_EQ(Cards().GetPatrolEarningsFactor(), 50);
    EXPECT_EQ(Cards().GetMaxQuickPatrolByEnergyPlus(), 1);

    bool rewarded = false;
    // With the super card running no ad is shown, and the callback runs before the call returns,
    // so no frames are needed here.
    RewardedAdManager::Instance().ShowRewardedAd("revive", [&] { rewarded = true; });
    EXPECT_TRUE(rewarded) << "at once, within the call";
    EXPECT_TRUE(HasLogged("Rewarded ad skipped: revive"));

    // A skip of the clock tells at once; the expiry check follows within a second.
    host.clock.MoveWallClock(TimeSpan::FromDays(31).TotalSeconds());
    RunFor(1.1);
    EXPECT_EQ(User().GetMaxEnergy(), 30);
    EXPECT_FALSE(RewardedAdManager::Instance().IsAdFreeRewards());
}

TEST_F(CardFund, RunningCardsRaiseTheIdleEarningsAndTheirQuickAttemptsByEnergy) {
    GoTo(AppState::UI);
    PatrolManager& patrol = PatrolManager::Instance();
    const int cap = patrol.GetMaxValue(ItemType::COIN);
    const int rate = patrol.GetValuePerHour(ItemType::COIN);
    const int attempts = patrol.GetPatrolQuickEarningUiData().maxEnergyAttempts;

    Cards().OnPurchaseClicked(MONTHLY);
    EXPECT_EQ(patrol.GetMaxValue(ItemType::COIN), cap * 6 / 5) << "20 percent more";
    EXPECT_EQ(patrol.GetPatrolQuickEarningUiData().maxEnergyAttempts, attempts + 1);
    Cards().OnPurchaseClicked(SUPER_MONTHLY);
    // The percentages are added before use: 100 + 20 + 30 gives 3/2, where applying them in turn
    // would give 1.56.
    EXPECT_EQ(patrol.GetMaxValue(ItemType::COIN), cap * 3 / 2) << "20 and 30 percent more";
    EXPECT_GT(patrol.GetValuePerHour(ItemType::COIN), rate);

    // A take lasts 30 days, so 31 days end both cards.
    host.clock.MoveWallClock(TimeSpan::FromDays(31).TotalSeconds());
    RunFor(1.1);
    EXPECT_EQ(patrol.GetMaxValue(ItemType::COIN), cap) << "once both have run out";
    EXPECT_EQ(patrol.GetPatrolQuickEarningUiData().maxEnergyAttempts, attempts);
}

TEST_F(CardFund, WritesItsFileAsItStandsAndDropsCardsOfUnknownKinds) {
    const std::int64_t today = DateTime(2027, 1, 4).Ticks();
    const std::int64_t yesterday = DateTime(2027, 1, 3).Ticks();
    // After a version and a count, each card has its kind, end, running flag, last claimed day and
    // uncollected takes. An untaken card has yesterday as its last claim, so that a take today
    // still earns today.
    EXPECT_EQ(Saved("card-fund.bin"), Pack(0, 2, 0, today, false, yesterday, 0, 1, today, false, yesterday, 0));

    Cards().OnPurchaseClicked(SUPER_MONTHLY);
    const std::int64_t end = DateTime(2027, 2, 3).Ticks();
    const Bytes taken = Pack(0, 2, 0, today, false, yesterday, 0, 1, end, true, yesterday, 1);
    EXPECT_EQ(Saved("card-fund.bin"), taken);

    // A damaged file: a kind that no card has.
    LaunchWith("card-fund.bin",
               Pack(0, 3, 7, end, true, yesterday, 5, 1, end, true, yesterday, 1, 0, today, false, yesterday, 0));
    // The unknown kind stands first, so this also shows that its fields are read past and the two
    // cards after it keep their places.
    EXPECT_EQ(Cards().GetCardFundUiData().items.size(), 2u);
    EXPECT_EQ(Cards().GetCardFundState(SUPER_MONTHLY), CLAIMABLE);
    EXPECT_EQ(Cards().GetCardFundState(MONTHLY), NOT_ACTIVE);
    // Only the super card's 10; the dropped card adds nothing although it was stored as running.
    EXPECT_EQ(Cards().GetBenefitValue(CardFundBenefitType::MAX_ENERGY_PLUS), 10);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(CardFund, ADamagedFilePaysNoMoreThanAThousandTakesCouldHaveEarned) {
    const std::int64_t yesterday = DateTime(2027, 1, 3).Ticks();
    const std::int64_t end = DateTime(2027, 2, 3).Ticks();
    const std::int64_t farEnd = DateTime(9000, 1, 1).Ticks();
    // A thousand takes cover 30,000 days, so the last claim counts from no earlier than 30,001
    // days before the end. With the end 30 days ahead, 30,001 - 30 = 29,971 days are due. With the
    // end in the year 9000 even that limit lies in the future, so no day is due and only the take
    // is paid.
    const struct {
        const char* what;
        Bytes stored;
        std::int64_t gems;
    } cases[] = {
        {"takes at the top of the range", Pack(0, 1, 0, end, true, yesterday, INT32_MAX), DAILY + 1000 * PURCHASE},
        {"a last claim on the first day of the calendar", Pack(0, 1, 0, end, true, 0L, 0), (30'001 - 30) * DAILY},
        {"an end thousands of years ahead", Pack(0, 1, 0, farEnd, true, 0L, 1), PURCHASE},
    };
    for (const auto& each : cases) {
        LaunchWith("card-fund.bin", each.stored);
        // Read after the launch, so the difference holds nothing but the claim.
        const std::int64_t gems = User().GetGem();
        Cards().OnClaimClicked(MONTHLY, true);
        EXPECT_EQ(User().GetGem() - gems, each.gems) << each.what;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << each.what;
    }
}

} // namespace
