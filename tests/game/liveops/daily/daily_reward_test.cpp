/*
 * Moves the host's wall clock through January 2027 and checks when daily rewards and their chests
 * can be claimed, what they pay and what is written to daily-reward.bin. Tests place the clock
 * with SetLocal, claim through the manager, then read its UI data, the account's balances or the
 * saved bytes. The day on offer follows from the number of claims already made, so the order of
 * claims and clock moves within a test matters. File tests relaunch the game on stored bytes and
 * compare what is written back.
 */
#include "engine/ui/rect_transform.h"
#include "game/data/run/game_states.h"
#include "game/liveops/daily/daily_reward_manager.h"
#include "game/liveops_ui/chests/chest_bar_group.h"
#include "game/liveops_ui/chests/reward_bar.h"
#include "game/menus/shell/ui_manager.h"
#include "tests/game/liveops/idle_test.h"

namespace {

// The first start is on Monday 2027-01-04 at 09:00, in UTC.
class DailyRewards : public IdleTest {
protected:
    static DailyRewardManager& Rewards() { return DailyRewardManager::Instance(); }
    // Local time, as the days of the calendar turn.
    void SetLocal(int day, int hour, int minute, int second = 0) {
        const DateTime wanted(2027, 1, day, hour, minute, second);
        // The difference is taken in local time, so it stays right after a zone change, and it may
        // be negative, which sets the clock back.
        host.clock.MoveWallClock((wanted - SystemClock::ToLocal(UtcNow())).TotalSeconds());
    }
    // Claims day after day, each at noon.
    void ClaimDays(int count) {
        for (int claim = 0; claim < count; ++claim) {
            // The counter outlives the call, so ClaimDays(3) claims on the 5th to the 7th and a
            // following ClaimDays(7) goes on from the 8th to the 14th.
            SetLocal(5 + claimedDays++, 12, 0);
            Rewards().OnDayClaim(true);
        }
    }
    std::string Chests() {
        const DailyRewardChestsUiData chests = Rewards().GetUiData().chestsUiData;
        // The start day lies outside the window: 0-10 lists chests 2 to 10, and the next window,
        // 10-20, begins with chest 12.
        std::string text = Format("{0}-{1}:", chests.startDay, chests.endDay);
        for (const DailyRewardChestItemUiData& chest : chests.chests)
            text += Format(" {0} {1}", chest.day, chest.status);
        return text;
    }

    int claimedDays = 0;
};

TEST_F(DailyRewards, TheFirstIsReadyOnTheSecondDayAndEachNextAfterMidnight) {
    // Midnight itself is not yet ready, one second later is. The 9th shows that an unclaimed
    // reward stays ready on later days.
    const struct {
        int day, hour, minute, second;
        bool ready;
    } cases[] = {{4, 23, 59, 59, false}, {5, 0, 0, 0, false}, {5, 0, 0, 1, true}, {9, 15, 0, 0, true}};
    for (const auto& each : cases) {
        SetLocal(each.day, each.hour, each.minute, each.second);
        EXPECT_EQ(Rewards().IsReady(), each.ready) << each.day << " " << each.hour;
    }
    SetLocal(5, 23, 59);
    Rewards().OnDayClaim(true);
    EXPECT_FALSE(Rewards().IsReady());
    // From 23:59 to midnight: the wait runs to the turn of the day, not for 24 hours after the
    // claim.
    EXPECT_EQ(Rewards().GetTimeToNextReward(), TimeSpan::FromMinutes(1));
    SetLocal(6, 0, 0, 1);
    EXPECT_TRUE(Rewards().IsReady());
}

TEST_F(DailyRewards, TheCycleOfSevenDaysRepeatsOnTheCount) {
    // Two hours of coins at 10 an hour; the screen shows the hours.
    SetLocal(5, 12, 0);
    // Read before the claim, since the shown count is in hours (2) while the account is credited
    // in coins (2 * 10 = 20).
    const ItemPtr firstDay = Rewards().GetUiData().daysUiData.rewardItems[0][0];
    EXPECT_EQ(firstDay->count, 2);
    EXPECT_TRUE(firstDay->As<CoinItem>().hours);
    const std::int64_t coins = User().GetCoin();
    ClaimDays(1);
    EXPECT_EQ(User().GetCoin(), coins + 20);

    ClaimDays(6);
    // Seven claims were made on the 5th to the 11th, so the eighth is on offer on the 12th, and 7
    // % 7 gives index 0 again.
    SetLocal(12, 12, 0);
    const DailyRewardDaysUiData eighth = Rewards().GetUiData().daysUiData;
    EXPECT_TRUE(eighth.isReady);
    EXPECT_EQ(eighth.currentDayIndex, 0);
    EXPECT_EQ(Rewards().GetCurrentDay(), 8);
    const std::int64_t before = User().GetCoin();
    ClaimDays(1);
    EXPECT_EQ(User().GetCoin(), before + 20) << "day 1 again";
    EXPECT_EQ(Rewards().GetUiData().daysUiData.currentDayIndex, 0) << "the last claimed, while none is ready";
}

TEST_F(DailyRewards, ChestsOpenWithTheirDaysAndTheWindowMovesWhenAllBeforeAreClaimed) {
    ClaimDays(3);
    SetLocal(8, 12, 0);
    // Three days are claimed and the fourth is on offer, which is enough to open chest 4.
    EXPECT_EQ(Chests(), "0-10: 2 CLAIMABLE 4 CLAIMABLE 6 LOCKED 8 LOCKED 10 LOCKED");
    EXPECT_TRUE(Rewards().IsAnyClaimPossible());

    Rewards().OnChestClaim(4, true);
    // Chest 6 is still locked, so this claim must change nothing.
    Rewards().OnChestClaim(6, true);
    EXPECT_EQ(Chests(), "0-10: 2 CLAIMABLE 4 CLAIMED 6 LOCKED 8 LOCKED 10 LOCKED") << "the first unclaimed is still 2";

    // These claims bring the count to ten, which opens chests 6, 8 and 10. The cheat then takes
    // the chests still unclaimed, 2 among them, and the window can move.
    ClaimDays(7);
    Rewards().CheatClaim();
    EXPECT_EQ(Chests(), "10-20: 12 LOCKED 14 LOCKED 16 LOCKED 18 LOCKED 20 LOCKED");
    EXPECT_EQ(Describe(Rewards().GetUiData().chestsUiData.chests[0].rewards), "6 COIN;30 GEM;")
        << "the first slot again";
    EXPECT_FALSE(Rewards().IsAnyClaimPossible());
}

TEST_F(DailyRewards, TheBarFillsTowardTheChestsAndLeavesThoseAheadEmpty) {
    ClaimDays(4);
    SetLocal(9, 12, 0); // the fifth on offer
    GoTo(AppState::UI);
    UiManager::Instance().ShowDailyRewardsMenu();
    ASSERT_TRUE(RunUntil([] { return UiManager::Instance().IsStackableActive("Offers/DailyRewardsMenu"); }, 5));
    const auto fill = [](const char* slot) {
        const SceneObject& bar = UiManager::Instance().Object().Child(
            Format("Canvas/Offers/DailyRewardsMenu/Panel/ChestPanel/RewardBar/ChestBarGroups/{0}/Bar", slot));
        // A full fill is wider than its bar by WIDTH_OFFSET, so dividing by the sum makes a full
        // bar exactly 1.
        return bar.Get<RectTransform>("Fill").GetSize().x /
               (bar.Get<RectTransform>().GetSize().x + ChestBarGroup::WIDTH_OFFSET);
    };
    EXPECT_FLOAT_EQ(fill("Day2"), 1);
    EXPECT_FLOAT_EQ(fill("Day4"), 1);
    // Day 5 lies halfway between chests 4 and 6: (5 - 4) / (6 - 4) = 0.5. For chest 8 the same sum
    // gives (5 - 6) / 2, which is held at 0.
    EXPECT_FLOAT_EQ(fill("Day6"), 0.5f);
    EXPECT_FLOAT_EQ(fill("Day8"), 0) << "its fraction is -0.5";
    EXPECT_FLOAT_EQ(fill("Day10"), 0);
    EXPECT_FLOAT_EQ(RewardBar::GetChestBarPercentage(4, 6, 6), 1) << "a chest just reached";
}

TEST_F(DailyRewards, TheReadyMomentIsMidnightWhereverThePlayerIs) {
    host.clock.SetZone(TimeSpan::FromHours(-8));
    Relaunch();
    // The stored Tuesday midnight, now in the new zone.
    SetLocal(5, 0, 0, 1);
    EXPECT_TRUE(Rewards().IsReady());
    // 23:00 on Monday at UTC-8 is already 07:00 on Tuesday in UTC, so a moment kept in UTC would
    // be ready here.
    SetLocal(4, 23, 0);
    EXPECT_FALSE(Rewards().IsReady());
}

TEST_F(DailyRewards, AClaimMadeWhileTheClockRanAheadWaitsOnlyForTheNextMidnightOnceItIsPutRight) {
    SetLocal(8, 12, 0);
    Rewards().OnDayClaim(true);
    SetLocal(5, 12, 0);
    // Gives the running game time to notice that the stored moment, midnight of the 9th, is too
    // far ahead and to bring it back to the 6th.
    RunFor(1.1);
    EXPECT_FALSE(Rewards().IsReady()) << "no second claim on the day";
    EXPECT_LT(Rewards().GetTimeToNextReward(), TimeSpan::FromHours(12));
    SetLocal(6, 13, 0);
    EXPECT_TRUE(Rewards().IsReady());
    const Bytes saved = Saved("daily-reward.bin");
    // The first 16 bytes are the version (4), the ready moment (8) and the claim count (4); the
    // chest flags after them are left out.
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 16), Pack(1, DateTime(2027, 1, 6).Ticks(), 1));
}

TEST_F(DailyRewards, ItsFileKeepsItsFormAndReadsTheOlderOne) {
    const std::int64_t tuesday = DateTime(2027, 1, 5).Ticks();
    // Asking about a chest grows the list to hold its flag.
    EXPECT_EQ(Saved("daily-reward.bin"), Pack(1, tuesday, 0, 1, false));
    // After the count comes the number of chest flags, then one flag for each chest, with chest 2
    // first. Version 0 ends at the count, so its chests start unclaimed. The date off the calendar
    // becomes the midnight after the launch.
    const struct {
        const char* name;
        Bytes stored;
        Bytes rewritten; // after the claim of the chest of day 2, and a look at the next
    } cases[] = {
        {"version 1", Pack(1, tuesday, 3, 2, false, true), Pack(1, tuesday, 3, 3, true, true, false)},
        {"version 0", Pack(0, tuesday, 3), Pack(1, tuesday, 3, 2, true, false)},
        {"a date off the calendar", Pack(1, -5L, 3, 0), Pack(1, tuesday, 3, 2, true, false)},
    };
    for (const auto& each : cases) {
        LaunchWith("daily-reward.bin", each.stored);
        Rewards().OnChestClaim(2, true);
        EXPECT_EQ(Saved("daily-reward.bin"), each.rewritten) << each.name;
    }
}

TEST_F(DailyRewards, ADamagedCountNeitherWrapsNorOpensMoreChestsThanYearsOfPlayWould) {
    const std::int64_t tuesday = DateTime(2027, 1, 5).Ticks();
    // The count is cut to 10,000 on loading, so the claim makes 10,001 instead of overflowing.
    LaunchWith("daily-reward.bin", Pack(1, tuesday, INT32_MAX, 0));
    SetLocal(5, 12, 0);
    Rewards().OnDayClaim(true);
    EXPECT_EQ(Rewards().GetClaimedRewardsCount(), 10'001);
    EXPECT_EQ(Rewards().GetCurrentDay(), 10'001);

    LaunchWith("daily-reward.bin", Pack(1, tuesday, 65'535, 0));
    SetLocal(5, 12, 0);
    const std::int64_t gems = User().GetGem();
    Rewards().CheatClaim();
    // Day 10,001 is the fifth of the cycle; each window of ten days holds 260 gems of chests.
    EXPECT_EQ(User().GetGem(), gems + 30 + 1000 * 260);
    EXPECT_EQ(Chests(), "10000-10010: 10002 LOCKED 10004 LOCKED 10006 LOCKED 10008 LOCKED 10010 LOCKED");
    // Flags take one byte each. Chests 2 to 10,010 need 5,005 of them, the last five added by
    // looking at the new window.
    EXPECT_EQ(Saved("daily-reward.bin").size(), Pack(1, tuesday, 10'001, 5'005).size() + 5'005);
}

} // namespace
