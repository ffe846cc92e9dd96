/*
 * Checks the earnings that build up while the player is away: their rates and cap, the fractions
 * carried between claims, the lock after a claim, the reminder, the quick earnings paid for with
 * energy, and the saved file. A test usually fixes the last claim at a known origin, moves the
 * clock, then reads the UI data or claims and compares balances and bytes. Claims and quick
 * earnings share the carried fractions, but only a claim moves the start of the period.
 */
#include "framework/core/events/message_manager.h"
#include "game/data/events/progression_events.h"
#include "game/data/liveops/patrol_config.h"
#include "game/data/utils/game_utils.h"
#include "tests/game/liveops/idle_test.h"

#include <cmath>
#include <limits>

namespace {

using IdleEarnings = IdleTest;

TEST_F(IdleEarnings, EarningsGrowWithTheTimeAwayUpToTheCapOfTheirChapter) {
    WinChapters(2);
    EXPECT_EQ(Patrol().GetMaxValue(ItemType::COIN), 200);
    EXPECT_EQ(Patrol().GetValuePerHour(ItemType::COIN), 20);
    EXPECT_EQ(Patrol().GetValuePerHour(ItemType::XP), 1) << "0.3 an hour, rounded up";
    EXPECT_EQ(MessageManager::AskInt(GameUtils::COINS_PER_HOUR_QUERY), 20);
    // Three hours at 20 coins make 60, so rewards given in hours follow the same rate as the
    // patrol.
    EXPECT_EQ(GameUtils::GetReward(ItemType::COIN, 3, true, true, EquipmentQuality::NORMAL)->count, 60);

    ClaimedAtOrigin();
    const struct {
        double hours;
        // The cap of 200 coins is reached after 10 hours, and experience stops there too: 10 hours
        // at 0.3 make 3 points, and 30 hours still pay 3. At 2.5 hours the 0.75 of a point is not
        // shown.
        const char* rewards;
    } cases[] = {{0, ""}, {2, "40 COIN;"}, {2.5, "50 COIN;"}, {10, "200 COIN;3 XP;"}, {30, "200 COIN;3 XP;"}};
    for (const auto& each : cases) {
        At(each.hours);
        EXPECT_EQ(Describe(Patrol().GetPatrolUiData().rewards), each.rewards) << each.hours;
    }
}

TEST_F(IdleEarnings, AClaimCarriesTheFractionsThatItPaidAndDropsTheRest) {
    WinChapters(2);
    ClaimedAtOrigin();
    const std::int64_t coins = User().GetCoin();
    // 2.1 hours are worth 42 coins, and 0.63 of a point of experience, which pays nothing and is not carried either.
    At(2.1);
    Claim();
    EXPECT_EQ(User().GetCoin(), coins + 42);
    EXPECT_EQ(Saved("patrol.bin"), Pack(1, Packed(ORIGIN.AddHours(2.1)), 2, 1, 0.f, 7, 0.f));

    // At the cap the fraction goes too: 30.5 hours are worth 610 coins.
    At(2.1 + 30.5);
    Claim();
    EXPECT_EQ(User().GetCoin(), coins + 42 + 200);
    EXPECT_EQ(Saved("patrol.bin"), Pack(1, Packed(ORIGIN.AddHours(32.6)), 2, 1, 0.f, 7, 0.f));
}

TEST_F(IdleEarnings, ACarriedFractionAddsToTheNextGrant) {
    // The second argument is the carried experience. With 0.7 carried and 1.5 earned there are 2.2
    // points: 2 are paid and 0.2 stays.
    ClaimedAtOrigin(0, 0.7f);
    At(5); // 1.5 points
    EXPECT_EQ(Describe(Patrol().GetPatrolUiData().rewards), "50 COIN;2 XP;");
    Claim();
    const Bytes saved = Saved("patrol.bin");
    float residual = 0;
    // The experience entry comes last in the file, so its fraction is the final four bytes. It is
    // compared with a tolerance because float sums are not exact.
    std::memcpy(&residual, saved.data() + saved.size() - sizeof residual, sizeof residual);
    EXPECT_NEAR(residual, 0.2f, 1e-5f);
}

TEST_F(IdleEarnings, OnlyOneClaimFitsInTheShortestPeriod) {
    Pass(1);
    const std::int64_t coins = User().GetCoin();
    const PatrolUiData shown = Patrol().GetPatrolUiData();
    EXPECT_FALSE(shown.claimLocked);
    shown.claimPressed();
    InventoryManager::GrantPendingRewards(RewardScreen::REWARD);
    EXPECT_EQ(User().GetCoin(), coins + 10);
    // Nine minutes are worth 1.5 coins at 10 an hour, so there is something to earn, yet the claim
    // is still locked.
    Pass(9.0 / 60);
    EXPECT_TRUE(Patrol().GetPatrolUiData().claimLocked);
    // This callback was handed out while the claim was open. It has to check the lock when
    // pressed, not rely on what the screen showed.
    shown.claimPressed();
    EXPECT_FALSE(InventoryManager::GrantPendingRewards(RewardScreen::REWARD));
    EXPECT_EQ(User().GetCoin(), coins + 10);
}

TEST_F(IdleEarnings, AClaimMadeWhileTheClockRanAheadCountsFromNowOnceItIsPutRight) {
    ClaimedAtOrigin();
    At(24);
    Claim();
    At(0);
    // With the clock back at the origin, the last claim lies a day ahead. The run gives the game
    // time to notice and start the period from now, hence a start within two seconds of the
    // origin.
    RunFor(1.1);
    At(2);
    const PatrolUiData shown = Patrol().GetPatrolUiData();
    EXPECT_FALSE(shown.claimLocked);
    EXPECT_GE(shown.startTime, ORIGIN);
    EXPECT_LT(shown.startTime, ORIGIN.AddSeconds(2));
}

TEST_F(IdleEarnings, AClaimRemindsThePlayerWhenTheNextIsWorthIt) {
    // Collects the fire times of these reminders alone, so other notifications do not disturb the
    // comparison, while a duplicate reminder would.
    const auto reminders = [this] {
        std::vector<DateTime> times;
        for (const auto& request : host.services.Notifications().Scheduled())
            if (request.title.find("Rewards Ready!") != std::string::npos) times.push_back(request.fireTime);
        return times;
    };
    ClaimedAtOrigin();
    At(22); // at seven in the morning, for a reminder in the evening
    Claim();
    RunFor(1);
    EXPECT_THAT(reminders(), ElementsAre(SystemClock::ToLocal(ORIGIN.AddHours(22 + 12))));
}

TEST_F(IdleEarnings, TheFirstUnlockLeavesAnHourWaiting) {
    // Fifty hours have gone by before the unlock. The unlock sets the start to one hour ago, so 10
    // coins wait instead of the earnings of all that time.
    Pass(50);
    EventManager::Call(Events::Game::UnlockableUnlocked(PatrolManager::PATROL_UNLOCKABLE_NAME));
    const PatrolUiData shown = Patrol().GetPatrolUiData();
    EXPECT_EQ(Describe(shown.rewards), "10 COIN;");
    EXPECT_FALSE(shown.claimLocked);
    EXPECT_EQ(shown.startTime, UtcNow().AddHours(-1));
}

TEST_F(IdleEarnings, QuickEarningsPayTheirHoursWithoutMovingTheClaimPeriod) {
    // They share the carried fractions: 0.9 + 0.6 points pay one.
    ClaimedAtOrigin(0, 0.9f);
    // Three presses at 10 energy each are covered, so the third can fail only for want of
    // attempts.
    User().AddEnergy(50, true);
    const int energy = User().GetEnergy();
    const std::int64_t coins = User().GetCoin();
    const PatrolQuickEarningUiData offer = Patrol().GetPatrolQuickEarningUiData();
    EXPECT_EQ(Describe(offer.rewards), "20 COIN;1 XP;");
    EXPECT_EQ(offer.remainingEnergyAttempts, 2);
    offer.energyPressed();
    InventoryManager::GrantPendingRewards(RewardScreen::REWARD);
    EXPECT_EQ(User().GetEnergy(), energy - 10);
    EXPECT_EQ(User().GetCoin(), coins + 20);
    EXPECT_EQ(Patrol().GetPatrolQuickEarningUiData().remainingEnergyAttempts, 1);
    EXPECT_EQ(Patrol().GetPatrolUiData().startTime, ORIGIN);

    offer.energyPressed();
    InventoryManager::GrantPendingRewards(RewardScreen::REWARD);

    // The same offer is pressed a third time, after its two attempts are used. It logs an error
    // and takes no energy.
    offer.energyPressed();
    EXPECT_THAT(TakeErrors(), ElementsAre("Insufficient energy value for getting patrol."));
    EXPECT_EQ(User().GetEnergy(), energy - 20);
}

TEST_F(IdleEarnings, ResidualsThatAreNoFractionReadAsNothing) {
    // The bad value sits in the coin entry. If it were added, 7 would turn the hour's 10 coins
    // into 17.
    for (const float residual : {std::nanf(""), std::numeric_limits<float>::infinity(), -1.f, 7.f}) {
        LaunchWith("patrol.bin", Pack(1, Packed(UtcNow()), 2, 1, residual, 7, 0.f));
        Pass(1);
        EXPECT_EQ(Describe(Patrol().GetPatrolUiData().rewards), "10 COIN;") << residual;
    }
}

TEST_F(IdleEarnings, ItsFileKeepsItsFormAndReadsTheOlderOne) {
    EXPECT_EQ(Saved("patrol.bin"), Pack(1, Packed(Patrol().GetPatrolUiData().startTime), 2, 1, 0.f, 7, 0.f));

    // Each file dates the last claim an hour ago, unless it is unreadable.
    const DateTime start{2027, 1, 4, 9, 0, 0, DateTime::Kind::UTC};
    const std::int64_t hourAgo = Packed(start.AddHours(-1));
    const struct {
        const char* name;
        Bytes stored;
        const char* shown;
        // The kinds already in the file keep their places and the missing ones follow. In the
        // first case 0.25 and 0.3 points make 0.55, which pays nothing, so 0.25 stays as it was.
        std::vector<std::pair<int, float>> residuals; // after a claim
    } cases[] = {
        {"version 1", Pack(1, hourAgo, 1, 7, 0.25f), "10 COIN;", {{7, 0.25f}, {1, 0}}},
        {"an old kind stays", Pack(1, hourAgo, 1, 2, 0.5f), "10 COIN;", {{2, 0.5f}, {1, 0}, {7, 0}}},
        {"version 0", Pack(0, "01/04/2027 08:00:00", 1, 1, 0.5f), "10 COIN;", {{1, 0.5f}, {7, 0}}},
        {"an unreadable date", Pack(0, "soon", 0), "", {}},
    };
    for (const auto& each : cases) {
        LaunchWith("patrol.bin", each.stored);
        // The clock is set only after the launch, so that exactly one hour lies between the stored
        // claim and now.
        host.clock.MoveWallClock((start - UtcNow()).TotalSeconds());
        EXPECT_EQ(Describe(Patrol().GetPatrolUiData().rewards), each.shown) << each.name;
        // An unreadable date leaves nothing to claim, so there is no file to compare after a
        // claim.
        if (each.residuals.empty()) continue;
        Claim();
        Bytes expected = Pack(1, Packed(start), static_cast<int>(each.residuals.size()));
        for (const auto& [kind, residual] : each.residuals) {
            const Bytes entry = Pack(kind, residual);
            expected.insert(expected.end(), entry.begin(), entry.end());
        }
        EXPECT_EQ(Saved("patrol.bin"), expected) << each.name;
    }
}

} // namespace
