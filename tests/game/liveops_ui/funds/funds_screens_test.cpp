/*
 * Checks the treasure vault and the monthly chips at two levels. The scroll, delimiter and day
 * calculations are static and are tested on bare numbers without the app; the FundScreens tests
 * open a screen, buy through the answered store, claim through the fund's manager and look at
 * which parts of the scene are shown. RunFor after a claim gives the screen time to follow the
 * manager.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/liveops_ui/funds/monthly_chip.h"
#include "game/liveops_ui/funds/monthly_chip_menu.h"
#include "game/liveops_ui/funds/treasure_vault_menu.h"
#include "tests/game/liveops/funds/funds_test.h"

namespace {

using testing::Contains;
using testing::Not;

class FundScreens : public FundsTest {
protected:
    FundScreens() { GoTo(AppState::UI); }
};

TEST(TreasureVaultMenus, OpenAtTheReachedStages) {
    struct Case {
        int lastUnlockedIndex;
        int stages;
        float position;
    };
    // With more than five stages the values fit 1 - (index - 2) / (stages - 5), kept within 0 and
    // 1: index 10 of 20 gives 1 - 8/15, and index 19 would give a negative number and becomes 0.
    // Four stages lie outside that formula and expect 0. A position of 1 is the start of the list.
    const Case cases[] = {{-1, 20, 1}, {2, 20, 1}, {10, 20, 1 - 8.f / 15}, {3, 6, 0}, {5, 4, 0}, {19, 20, 0}};
    for (const Case& each : cases)
        EXPECT_FLOAT_EQ(TreasureVaultMenu::ScrollPositionFor(each.lastUnlockedIndex, each.stages), each.position)
            << each.lastUnlockedIndex << " of " << each.stages;
    // Stages 0 and 2 lie 302 apart, or 151 a stage. Index -1, with nothing unlocked, gives 0 and
    // not the -16 that this step would lead to.
    EXPECT_EQ(TreasureVaultMenu::DelimiterYFor(-1), 0);
    EXPECT_EQ(TreasureVaultMenu::DelimiterYFor(0), -167);
    EXPECT_EQ(TreasureVaultMenu::DelimiterYFor(2), -469);
}

TEST(MonthlyChips, CountTheDayUnderWay) {
    const DateTime end(2027, 2, 3);
    // The expected counts are the whole days left, cut toward zero, plus one. Here 29 days and 9
    // hours are left, so 29 + 1 = 30. Twenty hours past the end still cuts to 0 and gives 1, while
    // 25 hours past cuts to -1 and gives 0.
    EXPECT_EQ(MonthlyChip::DaysLeft(end, DateTime(2027, 1, 4, 15)), 30);
    EXPECT_EQ(MonthlyChip::DaysLeft(end, DateTime(2027, 2, 2, 23)), 1);
    EXPECT_EQ(MonthlyChip::DaysLeft(end, DateTime(2027, 2, 3, 20)), 1) << "less than a day past its end";
    EXPECT_EQ(MonthlyChip::DaysLeft(end, DateTime(2027, 2, 4, 1)), 0);
}

TEST_F(FundScreens, TheVaultDrawsLocksHalosAndClaimedCells) {
    UiManager::Instance().Show<TreasureVaultMenu>(false, false);
    AwaitScreen<TreasureVaultMenu>();
    const SceneObject& rows = ScreenObject<TreasureVaultMenu>().Child("Scroll View/Viewport/Content");
    // The cell is looked up anew at each use, so the checks after the purchase and the claim read
    // the row as it then stands.
    const auto cell = [&](int row, std::string_view pack) -> SceneObject& {
        return rows.Child(std::to_string(row)).Child("Rewards/" + std::string(pack) + "/Button");
    };
    EXPECT_FALSE(rows.FindChild("Sample1")) << "the rows written into the screen are gone";
    EXPECT_TRUE(Shows(cell(0, "Regular"), "Lock"));
    EXPECT_TRUE(Shows(cell(0, "Regular"), "Gem/Claimable"));
    EXPECT_FALSE(Shows(cell(0, "Regular"), "Halo"));
    EXPECT_TRUE(Shows(cell(0, "Free"), "Claim"));
    EXPECT_TRUE(Shows(cell(2, "Free"), "Gem/Locked")) << "above the account level";
    EXPECT_TRUE(Shows(rows.Child("1/Rewards/Free/Level/TopPipe"), "InactiveCut"));
    // This is DelimiterYFor(0): the account has reached the first stage alone, which agrees with
    // the inactive pipe in row 1.
    EXPECT_EQ(rows.Get<RectTransform>("BackgroundFill/Delimiter").GetAnchoredPosition().y, -167);

    TapOn("Top/Buttons/Regular/Button");
    AnswerStore(true);
    EXPECT_FALSE(Shows(ScreenObject<TreasureVaultMenu>(), "Top/Buttons/Regular/Button"));
    EXPECT_TRUE(Shows(ScreenObject<TreasureVaultMenu>(), "Top/Buttons/Regular/CheckMark"));
    EXPECT_TRUE(Shows(cell(0, "Regular"), "Halo"));
    EXPECT_FALSE(Shows(cell(0, "Regular"), "Lock"));

    // The claim goes to the manager and not through a tap on the cell, so the screen has to redraw
    // for a change that it did not start.
    Vault().OnItemClicked(GrowthFundType::FREE, 0, true);
    RunFor(0.2);
    EXPECT_TRUE(Shows(cell(0, "Free"), "ClaimedText"));
    EXPECT_EQ(cell(0, "Free").Get<Text>("CountText").GetColor(), Color(0.7f, 0.7f, 0.7f, 1));
}

TEST_F(FundScreens, TheChipsShowTheirStateAndOnlyTheirOwnBenefits) {
    UiManager::Instance().Show<MonthlyChipMenu>(false, false);
    AwaitScreen<MonthlyChipMenu>();
    const SceneObject& chips = ScreenObject<MonthlyChipMenu>().Child("Chips");
    EXPECT_TRUE(Shows(chips, "Regular/PurchasedText"));
    EXPECT_FALSE(Shows(chips, "Regular/TimeText"));
    EXPECT_FALSE(Shows(chips, "Super/Benefits/QuickEarnings"));
    EXPECT_THAT(Texts(), Contains("Max Energy +5")) << "the test's monthly card has it";
    EXPECT_THAT(Texts(), Contains("$1.00")) << "the store's price of the test's chip";

    TapOn("Regular/PurchaseButton");
    AnswerStore(true);
    EXPECT_TRUE(Shows(chips, "Regular/ClaimButton"));
    EXPECT_THAT(Texts(), Contains("Time Left: 30 Days"));
    // As in the vault, the chip must swap its button for the claimed text after a claim made
    // outside the screen.
    Cards().OnClaimClicked(CardFundType::MONTHLY, true);
    RunFor(0.2);
    EXPECT_TRUE(Shows(chips, "Regular/ClaimedText"));
    EXPECT_FALSE(Shows(chips, "Regular/ClaimButton"));
}

} // namespace
