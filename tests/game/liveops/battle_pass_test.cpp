/*
 * Checks the battle pass against a small test configuration: progress by XP, claims per track,
 * purchases, the change of season and the saved file. Tests set the XP, act through Pass() and
 * read back states, gems, purchases and logged errors. A claim or purchase changes what later
 * lines of a test see, so their order matters. Seasons change by moving the wall clock and then
 * running for a moment; the file tests launch the game anew on stored bytes.
 */
#include "game/liveops_ui/battle_pass/battle_pass_button.h"
#include "tests/game/liveops/funds/funds_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum BattlePassType;
using enum BattlePassItemState;
using Extra = BattlePassExtraRewardState;

// The test pass: season 1 has five stages of 100 XP each and ends at the next midnight; season 2 has three.
class BattlePass : public FundsTest {
protected:
    BattlePass() { GoTo(AppState::UI); }

    static const BattlePassConfig::Season& Season() { return *BattlePassConfig::Get().GetSeason(1); }

    // Adds the difference, which is negative on the way down: from 900 to 450 it adds -450.
    static void SetXp(int xp) { Pass().AddBattlePassXp(xp - Pass().GetBattlePassXp()); }

    // Free, basic and premium state of one stage; index 0 is the stage reached at 100 XP.
    static std::vector<BattlePassItemState> Cells(int index) {
        return {Pass().GetItemState(Season(), FREE, index), Pass().GetItemState(Season(), BASIC, index),
                Pass().GetItemState(Season(), PREMIUM, index)};
    }
};

TEST_F(BattlePass, ReachesItsStagesInTurnAndStaysAtTheLast) {
    struct Case {
        int xp;
        BattlePassManager::Progress progress;
        int remaining;
    };
    // At 450 XP four stages are reached and the fifth, from 400 to 500, lacks 50. At 500 the
    // stages are done and the 100 left lead to the first extra reward; 900 is past the third one
    // at 800, so nothing is left.
    const Case cases[] = {
        {0, {0, 0, 0, 100}, 100},      {99, {0, 99, 0, 100}, 1},       {100, {1, 100, 100, 200}, 100},
        {450, {4, 450, 400, 500}, 50}, {500, {5, 500, 500, 500}, 100}, {900, {5, 900, 500, 500}, 0},
    };
    for (const Case& each : cases) {
        SetXp(each.xp);
        const BattlePassManager::Progress progress = Pass().GetProgress(Season());
        EXPECT_EQ(progress.level, each.progress.level) << each.xp;
        EXPECT_EQ(progress.startXp, each.progress.startXp) << each.xp;
        EXPECT_EQ(progress.requiredXp, each.progress.requiredXp) << each.xp;
        EXPECT_EQ(Pass().GetRemainingXp(Season()), each.remaining) << each.xp;
        // Two gems for each missing XP: 50 missing cost 100.
        EXPECT_EQ(Pass().GetBattlePassUnlockNowDialogUiData().unlockGemPrice, each.remaining * 2) << each.xp;
    }
    // Start and end of the level are both 500 here, a span of 0 that must not be divided by.
    EXPECT_EQ(BattlePassButton::FillOf(*Pass().GetBattlePassIconUiData()), 0) << "empty once every stage is reached";
    SetXp(450);
    EXPECT_EQ(BattlePassButton::FillOf(*Pass().GetBattlePassIconUiData()), 0.5f);
}

TEST_F(BattlePass, GivesTheExtraRewardForEveryHundredPastTheLastStageThreeTimes) {
    SetXp(400);
    EXPECT_EQ(Pass().GetExtraRewardState(Season()), std::pair(Extra::NOT_REACHED, 0));
    EXPECT_FALSE(Pass().OnExtraRewardClicked(true));
    SetXp(500);
    EXPECT_EQ(Pass().GetExtraRewardState(Season()), std::pair(Extra::LOCKED, 0));
    EXPECT_EQ(Pass().GetRemainingXp(Season()), 100);
    SetXp(750);
    // 750 XP hold two full hundreds past 500, hence two claims; the third attempt fails, and the
    // 50 left over count toward the next.
    EXPECT_EQ(Pass().GetExtraRewardState(Season()), std::pair(Extra::CLAIMABLE, 100));
    const std::int64_t gems = User().GetGem();
    EXPECT_TRUE(Pass().OnExtraRewardClicked(true));
    EXPECT_TRUE(Pass().OnExtraRewardClicked(true));
    EXPECT_FALSE(Pass().OnExtraRewardClicked(true));
    EXPECT_EQ(User().GetGem(), gems + 2 * 1000) << "the free pass's extra reward";
    EXPECT_EQ(Pass().GetExtraRewardState(Season()), std::pair(Extra::LOCKED, 50));
    EXPECT_EQ(Pass().GetRemainingXp(Season()), 50);
    SetXp(800);
    EXPECT_EQ(Pass().GetExtraRewardState(Season()), std::pair(Extra::CLAIMABLE, 100));
    EXPECT_TRUE(Pass().OnExtraRewardClicked(true));
    EXPECT_EQ(Pass().GetExtraRewardState(Season()), std::pair(Extra::CLAIMED, 100));
    SetXp(5000);
    EXPECT_EQ(Pass().GetExtraRewardState(Season()), std::pair(Extra::CLAIMED, 100));
    EXPECT_FALSE(Pass().OnExtraRewardClicked(true));
    EXPECT_EQ(Pass().GetRemainingXp(Season()), 0);
}

TEST_F(BattlePass, OpensATrackToThePassesThatRankAtOrAboveIt) {
    SetXp(200);
    // 200 XP reach the stages at index 0 and 1; index 2 needs 300, so it is locked even on the
    // free track.
    EXPECT_THAT(Cells(0), ElementsAre(CLAIMABLE, LOCKED, LOCKED));
    EXPECT_THAT(Cells(2), ElementsAre(LOCKED, LOCKED, LOCKED));
    EXPECT_FALSE(Pass().OnItemClicked(BASIC, 0, true));
    EXPECT_TRUE(Pass().IsAnyClaimPossible());

    const BattlePassUiData before = *Pass().GetBattlePassUiData();
    EXPECT_EQ(before.packs[0].price, "");
    EXPECT_EQ(before.packs[1].price, "$5.00");
    EXPECT_EQ(before.packs[2].rewardsToClaim.size(), 2u) << "gems and a key, summed by kind";
    EXPECT_EQ(before.packs[2].rewardsToClaim[0]->count, 100);
    EXPECT_EQ(before.packs[2].rewardsToUnlock[0]->count, 300);

    Pass().OnPassClicked(BASIC);
    EXPECT_THAT(Cells(0), ElementsAre(CLAIMABLE, CLAIMABLE, LOCKED));
    EXPECT_TRUE(Pass().OnItemClicked(BASIC, 0, true));
    EXPECT_THAT(Cells(0), ElementsAre(CLAIMABLE, CLAIMED, LOCKED));
    Pass().OnPassClicked(PREMIUM);
    EXPECT_THAT(Cells(1), ElementsAre(CLAIMABLE, CLAIMABLE, CLAIMABLE));
    const BattlePassUiData after = *Pass().GetBattlePassUiData();
    EXPECT_EQ(after.packs[1].price, "");
    EXPECT_FALSE(after.packs[2].onPurchaseClicked);

    Pass().OnPassClicked(BASIC);
    Pass().OnPassClicked(FREE);
    Pass().OnPassClicked(static_cast<BattlePassType>(3)); // no pass, say from a damaged caller
    EXPECT_THAT(TakeErrors(), ElementsAre("You already bought this pass.your pass: PREMIUMyour purchase: BASIC",
                                          "Free pass is free.", "There is no such pass to buy: 3"));
    // The three refused calls log an error and buy nothing. Premium bought on top of basic goes
    // through the upgrade product.
    EXPECT_THAT(purchases, ElementsAre("test.pass.basic", "test.pass.upgrade"));
    EXPECT_EQ(Pass().GetSave().battlePassType, PREMIUM);
}

TEST_F(BattlePass, GrantsWhatIsLeftWhenTheSeasonEndsWhileTheGameRuns) {
    Pass().OnPassClicked(BASIC);
    // 650 reaches the five stages and one extra reward at 600; the 50 beyond give nothing.
    SetXp(650);
    // Claimed by hand, so the season's end must not grant this cell again.
    Pass().OnItemClicked(FREE, 0, true);
    const std::int64_t gems = User().GetGem();

    host.clock.MoveWallClock(TimeSpan::FromHours(15).TotalSeconds()); // to just past midnight
    RunFor(1.5);
    // Four free cells, five basic ones and the one extra reward of the basic pass.
    EXPECT_EQ(User().GetGem(), gems + 4 * 1 + 5 * 10 + 2000);
    const BattlePassManager::BattlePassSave& save = Pass().GetSave();
    EXPECT_EQ(save.number, 2);
    EXPECT_EQ(save.battlePassType, FREE);
    EXPECT_EQ(save.battlePassXp, 0);
    // The flags are sized anew to the three stages of season 2.
    EXPECT_EQ(save.claimedItems.At(BASIC).size(), 3u);
    EXPECT_EQ(Pass().GetBattlePassUiData()->seasonName, "Second");

    // Past the end of season 2, with no season to follow: the pass turns inactive, and a claim is
    // refused with an error.
    host.clock.MoveWallClock(TimeSpan::FromDays(40).TotalSeconds());
    RunFor(1.5);
    EXPECT_FALSE(Pass().GetBattlePassUiData());
    EXPECT_FALSE(Pass().GetSave().active);
    EXPECT_FALSE(Pass().OnItemClicked(FREE, 0, true));
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no active battle pass."));
}

TEST_F(BattlePass, KeepsItsFileAndFitsItToTheSeasonsStages) {
    const Bytes fiveFalse = Pack(false, false, false, false, false);
    // A track is its type, the number of its flags and the flags, so it can be stored at another
    // length than the season's.
    const auto track = [](int type, const Bytes& flags) {
        Bytes bytes = Pack(type, static_cast<int>(flags.size()));
        bytes.insert(bytes.end(), flags.begin(), flags.end());
        return bytes;
    };
    const auto file = [](std::initializer_list<Bytes> parts, int extra) {
        // Before the tracks come a leading 0, a flag, the season number, the pass type, the XP and
        // the number of tracks. The count of claimed extra rewards follows the tracks.
        Bytes bytes = Pack(0, true, 1, 1, 250, static_cast<int>(parts.size()));
        for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
        const Bytes tail = Pack(extra);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    // What a fresh start writes: season 1, free pass, no XP and three tracks of five unclaimed
    // stages.
    Bytes expected;
    for (const Bytes& part :
         {Pack(0, true, 1, 0, 0, 3), track(0, fiveFalse), track(1, fiveFalse), track(2, fiveFalse), Pack(0)})
        expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_EQ(Saved("battle-pass.bin"), expected);

    struct Case {
        const char* name;
        Bytes stored;
        Bytes rewritten;
    };
    // In the last case two flags are filled up to five, seven are cut to five and the missing
    // track is appended; the tracks keep their stored order 1, 0, 2.
    const Case cases[] = {
        {"an extra count below 0",
         file({track(0, Pack(true, false, false, false, false)), track(1, fiveFalse), track(2, fiveFalse)}, -3),
         file({track(0, Pack(true, false, false, false, false)), track(1, fiveFalse), track(2, fiveFalse)}, 0)},
        {"as written",
         file({track(0, Pack(true, false, false, false, false)), track(1, fiveFalse), track(2, fiveFalse)}, 0),
         file({track(0, Pack(true, false, false, false, false)), track(1, fiveFalse), track(2, fiveFalse)}, 0)},
        {"fewer stages and a missing track",
         file({track(1, Pack(true, true)), track(0, Pack(true, false, true, true, true, true, true))}, 2),
         file({track(1, Pack(true, true, false, false, false)), track(0, Pack(true, false, true, true, true)),
               track(2, fiveFalse)},
              2)},
    };
    for (const Case& each : cases) {
        LaunchWith("battle-pass.bin", each.stored);
        EXPECT_EQ(Saved("battle-pass.bin"), each.rewritten) << each.name;
        EXPECT_THAT(TakeErrors(), IsEmpty()) << each.name;
    }
    // State after the last case. A set flag counts by itself: 250 XP reach just two stages, yet
    // the one at index 2 is claimed.
    EXPECT_EQ(Pass().GetItemState(Season(), FREE, 2), CLAIMED);
    EXPECT_EQ(Pass().GetItemState(Season(), BASIC, 1), CLAIMED);
    EXPECT_EQ(Pass().GetItemState(Season(), FREE, 1), CLAIMABLE);

    // A season that the configuration no longer has starts again, and grants nothing.
    const std::int64_t gems = User().GetGem();
    // 900 XP on the premium pass with nothing marked as claimed would leave much to grant, so
    // unchanged gems show that none of it was.
    LaunchWith("battle-pass.bin", Pack(0, true, 9, 2, 900, 0, 0));
    EXPECT_EQ(Saved("battle-pass.bin"), expected);
    EXPECT_EQ(User().GetGem(), gems);
}

TEST_F(BattlePass, ADamagedXpIsKeptInRangeAndAddsWithoutWrapping) {
    // Negative XP is read as 0, so the first stage lacks 100 and costs 200 gems.
    LaunchWith("battle-pass.bin", Pack(0, true, 1, 0, INT32_MIN, 0, 0));
    EXPECT_EQ(Pass().GetBattlePassXp(), 0);
    EXPECT_EQ(Pass().GetBattlePassUnlockNowDialogUiData().unlockGemPrice, 100 * 2);

    LaunchWith("battle-pass.bin", Pack(0, true, 1, 0, INT32_MAX, 0, 0));
    // The plain sum of two INT32_MAX overflows a 32-bit int, so the addition has to stop at the
    // cap of 1'000'000'000.
    Pass().AddBattlePassXp(INT32_MAX);
    EXPECT_EQ(Pass().GetBattlePassXp(), 1'000'000'000);
    EXPECT_EQ(Pass().GetExtraRewardState(Season()), std::pair(Extra::CLAIMABLE, 100));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

} // namespace
