/*
 * Plays the evolve page in the running game, by taps and by calls on its managers, and checks
 * which node can be bought, where the tree is scrolled to and when its tour returns. Coins, levels
 * and purchases live in the singletons, so a test sets them up there and then opens the page to
 * see the outcome. The tour's test also quits and launches again, with the saved record rewritten
 * in between.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/liveops_ui/rewards/insufficient_resources_menu.h"
#include "game/menus/evolve/evolve_menu.h"
#include "game/menus/tutorials/ui_tutorial.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "tests/game/menus/menu_test.h"

namespace {

class EvolveScreens : public MenuTest {
protected:
    using MenuTest::MenuTest;
};

TEST_F(EvolveScreens, OnlyTheNextNodeIsOfferedAndOnlyForEnoughCoins) {
    Open(MainMenu::State::EVOLVE);
    TapAndWait("2/Odd/Regular/2");
    EXPECT_TRUE(Sees("InfoSliderSmall/Mask/Slider"));
    EXPECT_FALSE(Sees("BuyButton"));
    EXPECT_EQ(TextOf("Menus/EvolveMenu/StatsScreen/Texts/HP/Added"), "+500");

    TapAndWait("2/Odd/Regular/1");
    EXPECT_FALSE(Sees("InfoSliderSmall/Mask/Slider"));
    EXPECT_EQ(Menu("Menus/EvolveMenu/CharacterScreen/Heart").Get<CanvasGroup>().GetAlpha(), 0);
    EXPECT_GT(Menu("Menus/EvolveMenu/CharacterScreen/Muscles").Get<CanvasGroup>().GetAlpha(), 0.5);
    // The press on the background must leave node 1 selected, or the tap on BuyButton below would
    // find nothing to press.
    EvolveMenu::Instance().SetIgnoreBackgroundPress(true);
    EvolveMenu::Instance().OnBackgroundPressed();

    // Leaves too few coins for the node, so the purchase ends in the other menu and the level
    // stays at 0.
    User().ConsumeCoin(90, Place::CHEAT);
    TapAndWait("BuyButton");
    EXPECT_TRUE(IsOpen<InsufficientResourcesMenu>());
    EXPECT_FALSE(Sees("BuyButton"));
    EXPECT_EQ(EvolveManager::Instance().GetEvolveRegularLevel(), 0);
}

class TallTreeTest : public EvolveScreens {
protected:
    // This list replaces the inherited default, so the small account is not loaded here.
    TallTreeTest() : EvolveScreens({"short-story", "past-tutorial"}) {}
};

TEST_F(TallTreeTest, TheTreeOpensWithItsFrontierInViewHoweverHighThatIs) {
    EvolveManager& evolve = EvolveManager::Instance();
    User().AddCoin(1'000'000'000, Place::CHEAT, true);
    while (User().GetLevel() < evolve.GetRowCount()) User().AddXp(User().GetNextLevelXp());

    Open(MainMenu::State::EVOLVE);
    const SceneObject& view = Menu("Menus/EvolveMenu/Scroll View/Viewport");
    for (const int row : {0, evolve.GetRowCount() / 2, evolve.GetRowCount() - 3}) {
        while (evolve.GetEvolveRegularLevel() < row * EvolveManager::NODES_IN_ROW) evolve.EvolveRegular();
        // The purchases bypassed the page, so it is left and entered again to place its scroll
        // anew.
        Open(MainMenu::State::BATTLE);
        Open(MainMenu::State::EVOLVE);
        Open(MainMenu::State::EVOLVE); // the second press
        // Rows are stored from the top down: with 50 rows, row 0 is child 49.
        const SceneObject& frontier = view.Child(Format("Content/{0}", evolve.GetRowCount() - 1 - row));
        // GetRect is in the viewport's own space, so the world position is converted before the
        // test.
        EXPECT_TRUE(view.Get<RectTransform>().GetRect().Contains(view.WorldToLocal(frontier.Position()))) << row;
    }
}

TEST_F(TallTreeTest, ThePlayerWhoLostTheRecordOfTheEvolveTourSeesItAgain) {
    const auto evolve = []() -> EvolveManager& { return EvolveManager::Instance(); }; // one to a launch
    User().AddCoin(1'000'000'000, Place::CHEAT, true);
    while (User().GetLevel() < 8) User().AddXp(User().GetNextLevelXp());
    ChapterManager::Instance().CheatTry(0.5f);
    for (const int bought : {0, 1, 20}) {
        SCOPED_TRACE(bought);
        while (evolve().GetEvolveRegularLevel() < bought) evolve().EvolveRegular();
        Quit();
        // The record keeps only the shop's tour, which the progress has made due as well.
        host.disk.Write("Saves/ui-tutorials", Bytes{0, 0, 0, 0, 1, 0, 0, 0, 4, 's', 'h', 'o', 'p', 1});
        Launch();
        AwaitGameScene();
        // Taps up to 40 times, a second apart; the second check keeps a tap from landing on a tour
        // that has just opened.
        for (int popUp = 0; popUp < 40 && !IsOpen<UiTutorial>(); ++popUp) {
            RunFor(1);
            if (!IsOpen<UiTutorial>()) Tap({288, 1000}); // what the account has to announce first
        }
        AwaitScreen<UiTutorial>();
        TapAndWait("EvolveButton/Contents/IconParent");
        TapAndWait(Format("{0}/Odd/Regular/1", evolve().GetRowCount() - 1));
        // With a node already bought, the tour has to end without another purchase.
        if (bought == 0) TapAndWait("BuyButton");
        RunFor(1);
        EXPECT_FALSE(IsOpen<UiTutorial>());
        // The levels expected are 1, 1 and 20: one purchase in the first round and none in the
        // others.
        EXPECT_EQ(evolve().GetEvolveRegularLevel(), std::max(bought, 1));
        EXPECT_TRUE(EvolveMenu::Instance().Object().Child("Scroll View").Get<ScrollView>().vertical)
            << "the page scrolls again";
    }
}

} // namespace
