/*
 * Takes the battle pass screen through one sale: the menu's offer opens the dialog, the test
 * answers the store, and the outcome is read from the saved pass type, the open dialog and the
 * menu's own labels.
 */
#include "engine/ui/text.h"
#include "game/liveops_ui/battle_pass/battle_pass_menu.h"
#include "game/liveops_ui/battle_pass/battle_pass_premium_dialog.h"
#include "tests/game/liveops/funds/funds_test.h"

namespace {

class PassScreens : public FundsTest {
protected:
    PassScreens() { GoTo(AppState::UI); }
};

TEST_F(PassScreens, ThePassOffersItsPassesAndKeepsTheDialogOpenAfterATake) {
    UiManager::Instance().ShowBattlePassMenu();
    AwaitScreen<BattlePassMenu>();
    const SceneObject& menu = ScreenObject<BattlePassMenu>();
    const std::string regular = "Top/Buttons/Regular/Button/Base/Contents/";
    EXPECT_EQ(menu.Get<Text>(regular + "Title").GetText(), "Star Pass");
    EXPECT_EQ(menu.Get<Text>(regular + "Text").GetText(), "$5.00");
    const SceneObject& rows = menu.Child("Scroll View/Viewport/Content");
    EXPECT_FALSE(Shows(rows, "0/Rewards/Free/Level/TopPipe")) << "the first row";
    EXPECT_TRUE(Shows(rows, "0/Rewards/Free/Level/Level/Locked"));

    TapOn("Top/Buttons/Regular/Button");
    AwaitScreen<BattlePassPremiumDialog>();
    TapOn("BattlePassPremiumDialog/Panel/Buy");
    AnswerStore(true);
    EXPECT_TRUE(IsOpen<BattlePassPremiumDialog>());
    EXPECT_EQ(Pass().GetSave().battlePassType, BattlePassType::BASIC);
    // The menu reference was taken before the sale, so this shows that the screen under the dialog
    // redraws in place and drops its price.
    EXPECT_EQ(menu.Get<Text>(regular + "Text").GetText(), "");
    // The first sale left one entry in purchases; a press that reached the store again would make
    // it two.
    TapOn("BattlePassPremiumDialog/Panel/Buy");
    RunFor(0.3);
    EXPECT_EQ(purchases.size(), 1u) << "a second press does nothing";
}

} // namespace
