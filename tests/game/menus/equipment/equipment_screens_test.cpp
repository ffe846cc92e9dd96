/*
 * Runs the equipment tab, its dialogs and the merge page on the running menus, and checks both
 * what they show and what EquipmentManager holds. Tests add pieces through the manager, sometimes
 * write a level or grade straight into a piece's record, then open a tab or dialog and call its
 * press handlers. Time is advanced by hand with RunFor, and many checks sit just before and just
 * after the moment at which something appears. A tab that is not shown takes up changes at its
 * next show, so the order of adding and opening matters.
 */
#include "engine/animation/animator.h"
#include "engine/platform/host.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/drag_area.h"
#include "game/liveops_ui/rewards/insufficient_resources_menu.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/rewards/views/coin_ui_item.h"
#include "game/liveops_ui/rewards/views/equipment_blueprint_ui_item.h"
#include "game/menus/equipment/equipment_dialog.h"
#include "game/menus/equipment/equipment_menu.h"
#include "game/menus/equipment/equipment_menu_character.h"
#include "game/menus/equipment/equipment_menu_display_panel.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/menus/equipment/merge_menu.h"
#include "game/menus/equipment/recycle_dialog.h"
#include "game/menus/home/figure_preview.h"
#include "game/menus/popups/unlock_menu.h"
#include "game/menus/tutorials/ui_tutorial.h"
#include "game/progression/equipment/equipment_manager.h"
#include "tests/game/menus/menu_test.h"

namespace {

using enum EquipmentType;
using enum EquipmentQuality;
using Category = EquipmentCategory;

constexpr const char* CONTENT = "Menus/EquipmentMenu/Scroll View/Viewport/Content/";
// This path and the next are prefixes: a test appends "Text" for the bar's number or "Delta" for
// the change that is shown after a dialog closes.
constexpr const char* ATTACK = "Menus/EquipmentMenu/Scroll View/Viewport/Content/CharacterPanel/AttackIndicator/Bar/";
constexpr const char* HEALTH = "Menus/EquipmentMenu/Scroll View/Viewport/Content/CharacterPanel/HPIndicator/Bar/";

class EquipmentScreensTest : public MenuTest {
protected:
    static EquipmentManager& Gear() { return EquipmentManager::Instance(); }
    // Refers to the stored record itself, so a test can set a level or grade without paying for
    // it. The id must be an owned one, because the result of Find is dereferenced at once.
    static OwnedEquipment& Piece(int id) { return *Gear().GetEquipments().Find(id); }
    static SceneObject& Tab(std::string_view path) { return Menu(std::string(CONTENT) + std::string(path)); }
    // Dereferences what UiManager returns, so the dialog has to be shown first, usually with
    // OpenDialog.
    static EquipmentDialog& Dialog() { return *UiManager::Instance().Get<EquipmentDialog>(); }
    static SceneObject& DialogPanel() { return Dialog().Object().Child("Panel"); }
    static MergeMenu& Merging() { return MergeMenu::Instance(); }
    static SceneObject& ResultPanel() { return Merging().Object().Child("MergePanel"); }

    void Open(MainMenu::State tab) {
        MainMenu::Instance().SetState(tab);
        RunFor(0.5);
    }
    void OpenDialog(int id) {
        EquipmentMenu::Instance().ShowEquipmentDialog(Gear().GetEquipmentUiItem(id));
        RunFor(0.6);
    }
    int Plays(const std::string& sound) const { return host.audio.PlaysOf(sound).count; }
    static int Attack() { return EquipmentMenu::Instance().GetData().attack; }
    // Worn, with the coins and blueprints for all its levels, on the shown tab.
    int WearAWeaponToUpgrade() {
        const int weapon = Gear().AddEquipment(REVOLVER, GOOD);
        Gear().Equip(weapon);
        User().AddCoin(100'000, Place::CHEAT, true);
        Gear().AddBlueprint(Category::WEAPON, 100);
        // Opened last, so that the tab's figures already count the weapon and a test can take
        // Attack() right afterwards as its baseline.
        Open(MainMenu::State::EQUIPMENT);
        return weapon;
    }

    // What the tiles under `parent` show, by category.
    static std::vector<Category> CategoriesIn(const SceneObject& parent) {
        std::vector<Category> shown;
        for (const SceneObject* tile : parent.Children())
            shown.push_back(tile->Get<EquipmentMenuItem>().GetEquipmentUiItem().category);
        return shown;
    }
    // The kinds of the views under `parent`, in order.
    static std::vector<std::string> ViewsIn(const SceneObject& parent) {
        std::vector<std::string> kinds;
        for (const SceneObject* view : parent.Children()) {
            // The kinds are tried in turn and the first match wins. A view of none of these kinds
            // adds nothing, so an expected list compares just the kinds named here.
            if (const auto* tile = view->Find<EquipmentMenuItem>())
                kinds.push_back(tile->GetEquipmentUiItem().isMaterial ? "material" : "piece");
            else if (view->Find<CoinUiItem>())
                kinds.push_back("coins");
            else if (view->Find<EquipmentBlueprintUiItem>())
                kinds.push_back("blueprints");
        }
        return kinds;
    }
    // Selects a piece of the merge page's grid, and lets it fly to its slot.
    void Select(int id) {
        for (SceneObject* tile : Merging().Object().Child("Scroll View/Viewport/Content/EquipmentPanel").Children()) {
            // Pieces are told apart by id, since several equal copies may lie in the grid and the
            // order of selection is checked later.
            if (tile->Get<EquipmentMenuItem>().GetEquipmentUiItem().id != id) continue;
            tile->Get<Button>().onClick.Fire();
            // Leaving here means that the FAIL below is reached just when no tile carries the id.
            // The half second lets the flight end, so the next call finds the piece selected.
            return RunFor(0.5);
        }
        FAIL() << "no tile for " << id;
    }
};

TEST_F(EquipmentScreensTest, TheWornPiecesStandInTheirColumnsAndEmptyTitlesHide) {
    // AddEquipment returns the new id, which Equip needs. The helmet two lines down is not
    // equipped, so it must turn up in the grid instead of a column.
    Gear().Equip(Gear().AddEquipment(REVOLVER, GOOD));
    Gear().Equip(Gear().AddEquipment(COMBAT_SHOES, NORMAL));
    Gear().AddEquipment(COMBAT_HELMET, BETTER);
    Open(MainMenu::State::EQUIPMENT);

    using enum EquipmentCategory;
    // The columns have a fixed order and hold a tile even for a category with nothing worn. Here
    // the gadget and the gloves are such tiles, and the gadget's is checked below as a SLOT.
    EXPECT_THAT(CategoriesIn(Tab("CharacterPanel/LeftSide")), ElementsAre(WEAPON, GADGET, GLOVES));
    EXPECT_THAT(CategoriesIn(Tab("CharacterPanel/RightSide")), ElementsAre(HELMET, SUIT, SHOES));
    const SceneObject& weapon = Tab("CharacterPanel/LeftSide").Child(0);
    EXPECT_EQ(weapon.Get<RectTransform>().GetSize(), Vec2(120, 120));
    EXPECT_EQ(weapon.Get<Text>("Level").GetFontSize(), 24);
    EXPECT_EQ(weapon.Get<EquipmentMenuItem>().GetEquipmentUiItem().type, REVOLVER);
    EXPECT_EQ(Tab("CharacterPanel/LeftSide").Child(1).Get<EquipmentMenuItem>().GetEquipmentUiItem().itemType,
              EquipmentUiItemType::SLOT);
    // Three pieces are owned and two are worn, which leaves one tile for the helmet.
    EXPECT_EQ(Tab("EquipmentPanel").ChildCount(), 1);
    EXPECT_EQ(TextOf(std::string(ATTACK) + "Text"), std::to_string(EquipmentMenu::Instance().GetData().attack));
    EXPECT_FALSE(Tab("BlueprintsTitleBar").IsActiveSelf());
    EXPECT_FALSE(Tab("MaterialsTitleBar").IsActiveSelf());
    const auto& hero = Tab("CharacterPanel").Get<FigurePreview>("Character").GetStage();
    EXPECT_EQ(hero.GetInChildren<EquipmentMenuCharacter>().GetState(), REVOLVER);
    EXPECT_TRUE(hero.FindDescendant("Hand/Revolver")->IsActiveSelf());
    EXPECT_FALSE(hero.FindDescendant("Hand/Knife")->IsActiveSelf());

    // A change while another tab shows waits for the next show.
    Open(MainMenu::State::BATTLE);
    Gear().AddBlueprint(Category::SUIT, 4);
    Gear().AddUpgradeMaterial(Category::GLOVES, GOOD, 2);
    // Gives the hidden tab time to react, so that the title staying off means the change was held
    // back and not merely late.
    RunFor(0.2);
    EXPECT_FALSE(Tab("BlueprintsTitleBar").IsActiveSelf());
    Open(MainMenu::State::EQUIPMENT);
    EXPECT_TRUE(Tab("BlueprintsTitleBar").IsActiveSelf());
    EXPECT_EQ(Tab("BlueprintsPanel").ChildCount(), 1);
    EXPECT_TRUE(Tab("MaterialsTitleBar").IsActiveSelf());
    EXPECT_EQ(Tab("MaterialsPanel").Child(0).Get<Text>("Count").GetText(), "x 2");
}

TEST_F(EquipmentScreensTest, APieceWonEarlierUnlocksTheTabAtTheNextVisitToTheMenus) {
    TapAndWait("EquipmentButton/Contents/IconParent");
    EXPECT_THAT(Texts(), Contains("Get your first equipment to unlock Equipment Menu!"));
    EXPECT_EQ(MainMenu::Instance().GetState(), MainMenu::State::BATTLE);

    StartRun();
    // Added during a run, so the unlocking cannot be shown at once. The relaunch then leaves that
    // run unfinished, which is why the offer to continue has to be declined before UnlockMenu
    // appears.
    Gear().AddEquipment(COMBAT_HELMET, NORMAL);
    RunFor(0.5);
    Relaunch();
    GoTo(AppState::UI);
    RunFor(2);
    TapAndWait("ContinueMenu/Panel/DeclineButton"); // the run that was left
    AwaitScreen<UnlockMenu>();
    // Two presses are needed: after the first the menu names what was unlocked, and after the
    // second the tour follows.
    TapAndWait("UnlockMenu/PressArea");
    EXPECT_THAT(Texts(), Contains("Equipment Unlocked"));
    TapOn("UnlockMenu/PressArea");
    EXPECT_TRUE(RunUntil([] { return IsOpen<UiTutorial>(); }, 5));

    // The tour that follows: each step's hand, over the whole of its stroke, and its line keep off what lies around.
    const SceneObject& ui = UiManager::Instance().Object();
    const SceneObject& tour = UiManager::Instance().Get<UiTutorial>()->Object();
    // Within this test the name hides the fixture's Step(). The target is a full path below the UI
    // root, used for measuring, while tap is the shorter path handed to TapAndWait.
    struct Step {
        const char* target;
        const char* tap;
        std::vector<const char*> around;
    };
    const Step steps[] = {
        {"Canvas/MainMenu/BottomBar/Buttons/EquipmentButton/Contents/IconParent",
         "EquipmentButton/Contents/IconParent",
         {}},
        {"Canvas/MainMenu/Menus/EquipmentMenu/Scroll View/Viewport/Content/EquipmentPanel/EquipmentItem(Clone)",
         "EquipmentPanel/EquipmentItem(Clone)",
         {"Canvas/MainMenu/Menus/EquipmentMenu/Scroll View/Viewport/Content/TitleBar/Title"}},
        {"Canvas/MainMenu/MiddleMenus/EquipmentDialog/Panel/BottomButtons/EquipButton",
         "BottomButtons/EquipButton",
         {"Canvas/MainMenu/MiddleMenus/EquipmentDialog/Panel/BottomButtons/LevelUpButton",
          "Canvas/MainMenu/MiddleMenus/EquipmentDialog/Panel/BottomButtons/MaxLevelButton"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.target);
        RunFor(0.8);
        const Rect target = WorldRect(ui.Child(step.target));
        Rect sweep = WorldRect(tour.Child("HandGroup/Hand/Glove"));
        // Takes twenty samples 0.05 s apart, one second of the hand's movement, and grows one
        // rectangle around them. A glove at 10 to 20 and later at 14 to 24 gives a sweep of 10 to
        // 24, so a neighbour touched at any sampled moment is noticed.
        for (int moment = 0; moment < 20; ++moment, RunFor(0.05)) {
            const Rect glove = WorldRect(tour.Child("HandGroup/Hand/Glove"));
            sweep = {glm::min(sweep.min, glove.min), glm::max(sweep.max, glove.max)};
        }
        EXPECT_TRUE(sweep.Contains(target.Center()) || Overlap(sweep, target)) << "the finger reaches the target";
        EXPECT_FALSE(Overlap(WorldRect(tour.Child("Caption")), target));
        for (const char* other : step.around) EXPECT_FALSE(Overlap(sweep, WorldRect(ui.Child(other)))) << other;
        // Pressing the target is what moves the tour on, so the next pass measures the hand at its
        // new place. After the third press the tour closes.
        TapAndWait(step.tap);
    }
    RunFor(1);
    EXPECT_FALSE(IsOpen<UiTutorial>());
}

TEST_F(EquipmentScreensTest, AClosedDialogCountsTheChangedNumberWithItsDelta) {
    const int weapon = WearAWeaponToUpgrade();
    const int before = Attack();
    OpenDialog(weapon);
    Dialog().OnUpgradeMaxPressed();
    // One frame lets the menu's data take up the new level while the dialog is still open, so the
    // number to count to is known before the close.
    Step();
    const int after = Attack();
    // The number read halfway must lie strictly between the two, so the test stops here if the
    // upgrade leaves too small a gap to show that.
    ASSERT_GT(after, before + 4);
    Dialog().OnClosePressed();

    Text& delta = Menu(std::string(ATTACK) + "Delta").Get<Text>();
    // Measured from the close, the checks fall at 0.28 s (nothing yet), 0.33 s (delta shown), 0.58
    // s (number on its way), 0.88 s (number final), 1.43 s (delta still there) and 1.55 s (delta
    // gone).
    RunFor(0.28);
    EXPECT_FALSE(delta.Object().IsActiveSelf());
    // Attack() already returns the new value here, while the bar keeps the old one until the count
    // begins.
    EXPECT_EQ(TextOf(std::string(ATTACK) + "Text"), std::to_string(before));
    RunFor(0.05);
    EXPECT_TRUE(delta.Object().IsActiveSelf());
    EXPECT_EQ(delta.GetText(), "+" + std::to_string(after - before));
    EXPECT_EQ(delta.GetColor(), Color(0, 1, 0, 1));
    RunFor(0.25);
    const int halfway = std::stoi(TextOf(std::string(ATTACK) + "Text"));
    EXPECT_GT(halfway, before);
    EXPECT_LT(halfway, after);
    RunFor(0.3);
    EXPECT_EQ(TextOf(std::string(ATTACK) + "Text"), std::to_string(after));
    RunFor(0.55); // 1.43 s after the close
    EXPECT_TRUE(delta.Object().IsActiveSelf());
    RunFor(0.12);
    EXPECT_FALSE(delta.Object().IsActiveSelf());
    EXPECT_FALSE(Menu(std::string(HEALTH) + "Delta").IsActiveSelf());

    OpenDialog(weapon);
    // The weapon is worn, so this press takes it off. It also ends the dialog: no close is
    // pressed, yet the delta is up 0.35 s later.
    Dialog().OnEquipPressed();
    RunFor(0.35);
    const int unarmed = Attack();
    // The sign is written by hand in front of a positive difference: a fall from 120 to 100 would
    // read "-20", in red.
    EXPECT_EQ(delta.GetText(), "-" + std::to_string(after - unarmed));
    EXPECT_EQ(delta.GetColor(), Color(1, 0, 0, 1));
    const auto& hero = Tab("CharacterPanel").Get<FigurePreview>("Character").GetStage();
    EXPECT_EQ(hero.GetInChildren<EquipmentMenuCharacter>().GetState(), EquipmentType::UNKNOWN);
    RunFor(0.5);
    EXPECT_EQ(TextOf(std::string(ATTACK) + "Text"), std::to_string(unarmed));
}

// Mended: a press on the dialog's own tile showed it afresh, and the close then counted nothing.
TEST_F(EquipmentScreensTest, ADialogShownAgainOverItselfStillCountsItsChanges) {
    const int weapon = WearAWeaponToUpgrade();
    const int before = Attack();
    OpenDialog(weapon);
    Dialog().OnUpgradePressed();
    // Presses the tile inside the dialog, which shows the dialog again while it is already open.
    DialogPanel().Get<Button>("EquipmentBackground/EquipmentItem").onClick.Fire();
    RunFor(0.5);
    EXPECT_EQ(Dialog().GetData().level, 2);
    Dialog().OnClosePressed();
    RunFor(0.35);
    // The delta has to reach back to the attack before the first showing. A baseline taken afresh
    // at the second showing would already include the upgrade and leave no difference.
    EXPECT_EQ(Menu(std::string(ATTACK) + "Delta").Get<Text>().GetText(), "+" + std::to_string(Attack() - before));
    RunFor(0.6);
    EXPECT_EQ(TextOf(std::string(ATTACK) + "Text"), std::to_string(Attack()));
}

TEST_F(EquipmentScreensTest, UpgradesBuyWhatIsPaidForAndAShortageSaysWhatIsShort) {
    const int weapon = Gear().AddEquipment(REVOLVER, GOOD);
    std::int64_t threeLevels = 0;
    // GetUpgradeCoin prices the step from the current level, so the level is set to 1, 2 and 3 in
    // turn to add up the way to level 4. The reset to 1 afterwards gives the dialog an untouched
    // piece.
    for (int level = 1; level <= 3; ++level) {
        Piece(weapon).level = level;
        threeLevels += Gear().GetUpgradeCoin(weapon);
    }
    Piece(weapon).level = 1;
    // Emptying the purse first means that the later gift is the whole balance, which makes the end
    // at exactly 0 meaningful.
    User().ConsumeCoin(User().GetCoin(), Place::CHEAT);
    Open(MainMenu::State::EQUIPMENT);
    OpenDialog(weapon);

    // Short of both: only the coins are offered.
    Dialog().OnUpgradePressed();
    RunFor(0.6);
    EXPECT_TRUE(IsOpen<InsufficientResourcesMenu>());
    EXPECT_THAT(Texts(), Not(Contains("Not enough Blueprints!")));
    UiManager::Instance().Hide<InsufficientResourcesMenu>(false, false);
    EXPECT_EQ(DialogPanel().Get<Text>("Price/CoinPrice").GetColor(), Color(1, 0, 0, 1));

    User().AddCoin(threeLevels, Place::CHEAT, true);
    RunFor(0.1);
    EXPECT_EQ(DialogPanel().Get<Text>("Price/CoinPrice").GetColor(), Color(1, 1, 1, 1));
    // The coins now suffice, so the same press gets past the first refusal and meets the second.
    // The level stays at 1, so a refusal takes no part payment.
    Dialog().OnUpgradePressed();
    RunFor(0.6);
    EXPECT_THAT(Texts(), Contains("Not enough Blueprints!"));
    EXPECT_EQ(Piece(weapon).level, 1);

    Gear().AddBlueprint(Category::WEAPON, 100);
    const int sounds = Plays("equipment-upgrade");
    // With 100 blueprints the coins set the limit: they pay for 1 to 2, 2 to 3 and 3 to 4, and
    // nothing is left. The three levels are bought in one press and sound once.
    Dialog().OnUpgradeMaxPressed();
    EXPECT_EQ(Piece(weapon).level, 4);
    EXPECT_EQ(User().GetCoin(), 0);
    EXPECT_EQ(Plays("equipment-upgrade"), sounds + 1);
    EXPECT_EQ(TextOf("MiddleMenus/EquipmentDialog/Panel/Level/Text"),
              Format("Level: 4/{0}", Dialog().GetData().functionMaxLevel));
}

TEST_F(EquipmentScreensTest, EachRecycleTabListsWhatComesBackOrSaysWhyNothingDoes) {
    const int id = Gear().AddEquipment(COMBAT_HELMET, NORMAL);
    Open(MainMenu::State::EQUIPMENT);
    struct Case {
        int grade, level;
        std::vector<std::string> levelDown, downgrade;
    };
    // Each row gives a grade, a level and what the two tabs should list. Grade 0 has nothing to
    // downgrade, level 1 has no levels to take back, and grade 1 at level 3 has both, so its
    // downgrade returns the coins and blueprints of the levels as well.
    const Case cases[] = {
        {0, 5, {"piece", "coins", "blueprints"}, {}},
        {1, 1, {}, {"piece", "material"}},
        {1, 3, {"piece", "coins", "blueprints"}, {"piece", "material", "coins", "blueprints"}},
    };
    for (const Case& test : cases) {
        Piece(id).grade = test.grade;
        Piece(id).level = test.level;
        // The item is built after the record was rewritten, so the dialog sees this row's grade
        // and level.
        EquipmentMenu::Instance().ShowRecycleDialog(Gear().GetEquipmentUiItem(id));
        RunFor(0.5);
        RecycleDialog& dialog = *UiManager::Instance().Get<RecycleDialog>();
        for (const char* tab : {"LevelDownPanel", "DowngradePanel"}) {
            // The dialog opens on the level-down tab, so the other one has to be pressed first.
            // Wrapping one side in std::string compares the characters; two plain char pointers
            // would be compared by address.
            if (tab == std::string("DowngradePanel")) dialog.OnDowngradePanelButtonPressed();
            const SceneObject& panel = dialog.Object().Child(std::string("Panel/") + tab);
            const auto& expected = tab == std::string("LevelDownPanel") ? test.levelDown : test.downgrade;
            EXPECT_EQ(ViewsIn(panel.Child("ResultsPanel/Results")), expected) << tab << " at grade " << test.grade;
            // An empty list has to show the explanation and lock the button, and a filled one the
            // reverse, so both follow from the same expectation.
            EXPECT_EQ(panel.Child("ResultsPanel/ErrorText").IsActiveSelf(), expected.empty());
            EXPECT_EQ(panel.Get<Button>("Confirm").IsInteractable(), !expected.empty());
        }
        dialog.OnClosePressed();
        RunFor(0.5);
    }
}

TEST_F(EquipmentScreensTest, ALevelDownRefundsAsTheRefundScreenCloses) {
    const int id = Gear().AddEquipment(COMBAT_HELMET, NORMAL);
    Piece(id).level = 4;
    Open(MainMenu::State::EQUIPMENT);
    OpenDialog(id);
    EquipmentMenu::Instance().ShowRecycleDialog(Gear().GetEquipmentUiItem(id));
    RunFor(0.5);
    const std::int64_t coins = User().GetCoin();
    // The recycle dialog lies over the equipment dialog, and confirming has to close that one too,
    // as checked below.
    UiManager::Instance().Get<RecycleDialog>()->OnLevelDownButtonPressed();
    RunFor(1.5);
    EXPECT_FALSE(IsOpen<EquipmentDialog>());
    EXPECT_THAT(Texts(), Contains("Refund"));
    const std::int64_t refunded = User().GetCoin();
    EXPECT_GT(refunded, coins) << "refunded as the screen opens";
    EXPECT_EQ(Piece(id).level, 1);
    UiManager::Instance().Get<RewardMenu>()->OnClosePressed();
    RunFor(0.2);
    UiManager::Instance().Get<RewardMenu>()->OnClosePressed();
    RunFor(3);
    // The coins were already there while the screen was open. Comparing again after both presses
    // and three more seconds shows that closing pays nothing a second time.
    EXPECT_EQ(User().GetCoin(), refunded);
    EXPECT_EQ(Tab("EquipmentPanel").Child(0).Get<Text>("Level").GetText(), "Lv.1");
}

TEST_F(EquipmentScreensTest, AMergeOfThreePlaysItsExplosionCapsStatAndClose) {
    const int main = Gear().AddEquipment(COMBAT_HELMET, NORMAL);
    const int second = Gear().AddEquipment(COMBAT_HELMET, NORMAL);
    const int third = Gear().AddEquipment(COMBAT_HELMET, NORMAL);
    Open(MainMenu::State::EQUIPMENT_MERGE);
    Select(main);
    EXPECT_EQ(Merging().GetData().slots.size(), 3u);
    RunFor(0.3); // the placeholders slide in one after the other
    // Three slots less the chosen piece leave two to fill, Slot0 and Slot1, which is also why the
    // requirement below begins with "2 x ". Anchored at (0, 0), the placeholders have finished
    // sliding.
    for (const char* slot : {"Slot0", "Slot1"}) {
        const SceneObject& placeholder =
            Merging().Object().Child(std::string("SelectedEquipments/EquipmentGroup/") + slot + "/Background");
        EXPECT_TRUE(placeholder.IsActiveInHierarchy()) << slot;
        EXPECT_EQ(placeholder.ChildCount(), 1) << slot;
        EXPECT_EQ(placeholder.Get<RectTransform>().GetAnchoredPosition(), Vec2(0, 0)) << slot;
    }
    EXPECT_THAT(TextOf("OverlayMenus/EquipmentMergeMenu/DisplayPanel/RequiredDescription/Text"), HasSubstr("2 x "));
    Select(second);
    Select(third);
    // Stops the test unless all three are selected in order, because the merge and its timing
    // below depend on a full selection.
    ASSERT_THAT(Merging().GetSelectedIds(), ElementsAre(main, second, third));
    const int sounds = Plays("equipment-merge");
    Merging().OnMergePressed();

    // These parts are revealed through the alpha of their CanvasGroup, so being active would not
    // tell whether they can be seen.
    const auto shown = [](std::string_view path) { return ResultPanel().Get<CanvasGroup>(path).GetAlpha() > 0; };
    const char* caps = "Scroll View/Viewport/Content/DescriptionPanel/LevelDescription";
    const char* stat = "Scroll View/Viewport/Content/DescriptionPanel/FunctionDescription";
    // Measured from the press: the explosion starts between 0.85 and 0.9 s, the level text between
    // 1.35 and 1.4 s, the function text by 1.9 s, and the close button between 2.35 and 2.45 s.
    RunFor(0.85);
    EXPECT_FALSE(ResultPanel().Child("UnboxExplosion").IsActiveSelf());
    RunFor(0.05);
    EXPECT_TRUE(ResultPanel().Child("UnboxExplosion").IsActiveSelf());
    EXPECT_EQ(Plays("equipment-merge"), sounds + 1);
    EXPECT_EQ(ResultPanel().Child("Scroll View/MergedEquipment/BaseHalo").ChildCount(), 1);
    RunFor(0.45); // 1.35 s
    EXPECT_FALSE(shown(caps));
    RunFor(0.05);
    EXPECT_TRUE(shown(caps));
    EXPECT_FALSE(shown(stat));
    RunFor(0.5); // 1.9 s
    EXPECT_TRUE(shown(stat));
    RunFor(0.45); // 2.35 s
    EXPECT_FALSE(shown("BottomBar/CloseButton"));
    RunFor(0.1);
    EXPECT_TRUE(shown("BottomBar/CloseButton"));
    // The merge's own change has not reset the page under the panel.
    EXPECT_EQ(Merging().GetSelectedIds().size(), 3u);

    // Closing the panel is what resets the page: the selection empties and the opening prompt
    // returns.
    ResultPanel().Get<Button>("BottomBar/CloseButton").onClick.Fire();
    RunFor(0.6);
    EXPECT_FALSE(ResultPanel().IsActiveSelf());
    EXPECT_TRUE(Merging().GetSelectedIds().empty());
    EXPECT_THAT(Texts(), Contains("Select equipment to merge!"));
}

// A change that resets the page while a piece flies to its slot ends the flight, which found its selection gone.
TEST_F(EquipmentScreensTest, AResetDuringAFlightLeavesNoSelectionBehind) {
    const int main = Gear().AddEquipment(COMBAT_HELMET, NORMAL);
    Gear().AddEquipment(COMBAT_HELMET, NORMAL);
    Open(MainMenu::State::EQUIPMENT_MERGE);
    // Fires the tile directly instead of calling Select, which would wait half a second and let
    // the flight finish. After 0.1 s the piece is still in the air.
    for (SceneObject* tile : Merging().Object().Child("Scroll View/Viewport/Content/EquipmentPanel").Children())
        if (tile->Get<EquipmentMenuItem>().GetEquipmentUiItem().id == main) tile->Get<Button>().onClick.Fire();
    RunFor(0.1);
    // A blueprint has no part in the selection, yet adding one changes the equipment and so resets
    // the page.
    Gear().AddBlueprint(Category::HELMET, 1);
    // Longer than the half second that Select allows for a flight, so a landing that still came
    // would be seen in the checks below.
    RunFor(1);
    EXPECT_TRUE(Merging().GetSelectedIds().empty());
    EXPECT_EQ(Merging().Object().Child("TempItemsParent").ChildCount(), 0);
    for (const char* slot : {"Slot0", "Slot1", "Slot2"}) {
        const SceneObject& place = Merging().Object().Child(std::string("SelectedEquipments/EquipmentGroup/") + slot);
        EXPECT_EQ(place.Child("Slot").ChildCount(), 0) << slot;
        // With nothing selected, Slot2 stays visible and the other two are hidden.
        EXPECT_EQ(place.IsActiveSelf(), slot == std::string("Slot2")) << slot;
    }
}

// Mended as well: the list's tiles took the merge press, for pieces that the page had not shown.
// A refusal of the dialog's buttons comes to rest in the gap above them, over neither figures nor buttons.
TEST_F(EquipmentScreensTest, TheDialogsToastCoversNothingThatItExplains) {
    const int weapon = Gear().AddEquipment(REVOLVER, GOOD);
    // Plenty of coins, so that the refusal is about the blueprints and comes as a toast instead of
    // the menu for missing resources.
    User().AddCoin(100'000, Place::CHEAT, true);
    Open(MainMenu::State::EQUIPMENT);
    OpenDialog(weapon);
    Dialog().OnUpgradePressed();
    RunFor(0.5);
    const SceneObject& toasts = UiManager::Instance().Object().Child("Canvas/ToastMessages");
    // An ASSERT, since the lines below read child 0 and would have nothing to read without a
    // toast.
    ASSERT_EQ(toasts.ChildCount(), 1);
    EXPECT_EQ(toasts.Child(0).Get<Text>("Text").GetText(), "Not enough Blueprints!");
    const Rect toast = WorldRect(toasts.Child(0).Child("Panel/Ground"));
    for (const char* part :
         {"Level/Description", "Price", "BottomButtons/LevelUpButton", "BottomButtons/MaxLevelButton"})
        EXPECT_FALSE(Overlap(toast, WorldRect(DialogPanel().Child(part)))) << part;
}

// The last row of a long grid scrolls into view above the merge-all button, never under it.
TEST_F(EquipmentScreensTest, NoPieceOfTheMergeGridLiesUnderTheMergeAllButton) {
    for (int copy = 0; copy < 23; ++copy) Gear().AddEquipment(COMBAT_HELMET, NORMAL);
    Open(MainMenu::State::EQUIPMENT_MERGE);
    RunFor(0.5);
    const Rect button = WorldRect(Merging().Object().Child("Scroll View/MergeAll/MergeAllButton"));
    // Compares the whole viewport and not single tiles: the grid is seen through it, so if it
    // keeps clear of the button, no scroll position can bring a tile under it.
    EXPECT_FALSE(Overlap(WorldRect(Merging().Object().Child("Scroll View/Viewport")), button));
}

TEST_F(EquipmentScreensTest, MergeAllShowsEachNewPieceInTurnAndTheyTakeNoPress) {
    // Four kinds with three copies each make four merges, which gives the four result tiles and
    // the four thuds counted below.
    for (const EquipmentType type : {COMBAT_HELMET, COMBAT_GLOVES, COMBAT_SUIT, COMBAT_SHOES})
        for (int copy = 0; copy < 3; ++copy) Gear().AddEquipment(type, NORMAL);
    Open(MainMenu::State::EQUIPMENT_MERGE);
    const int thuds = Plays("reward-menu-thud");
    Merging().OnMergeAllPressed();
    const SceneObject& results = ResultPanel().Child("Scroll View/Viewport/Content/EquipmentPanel");
    // Pairs of seconds since the press and tiles expected by then. After the first, the tiles
    // follow about an eighth of a second apart.
    const std::pair<double, int> moments[] = {{1.66, 0}, {1.69, 1}, {1.81, 2}, {1.94, 3}, {2.06, 4}};
    double now = 0;
    for (const auto& [moment, count] : moments) {
        // The moments are absolute but RunFor takes a span, so just the difference is run: from
        // 1.69 to 1.81 it is 0.12 s.
        RunFor(moment - now);
        now = moment;
        EXPECT_EQ(results.ChildCount(), count) << moment;
    }
    EXPECT_EQ(Plays("reward-menu-thud"), thuds + 4);
    RunFor(2.53 - now);
    EXPECT_EQ(ResultPanel().Get<CanvasGroup>("BottomBar/CloseButton").GetAlpha(), 0);
    RunFor(0.1);
    EXPECT_GT(ResultPanel().Get<CanvasGroup>("BottomBar/CloseButton").GetAlpha(), 0);

    // A press would have read the page's record afresh, with pieces that its grid does not show.
    const size_t options = Merging().GetData().options.size();
    results.Child(0).Get<Button>().onClick.Fire();
    RunFor(0.5);
    EXPECT_TRUE(Merging().GetSelectedIds().empty());
    EXPECT_EQ(Merging().GetData().options.size(), options);
}

TEST_F(EquipmentScreensTest, TheRequirementNamesAnEnglishPlural) {
    // From 2 upwards a final y becomes "ies", x and sh take "es", and the rest here take "s". A
    // count of 1 or 0 keeps the singular.
    const std::pair<std::pair<const char*, int>, const char*> words[] = {
        {{"Battery", 2}, "Batteries"}, {{"Box", 2}, "Boxes"},     {{"Helmet", 2}, "Helmets"},
        {{"Brush", 3}, "Brushes"},     {{"Helmet", 1}, "Helmet"}, {{"Battery", 0}, "Battery"}};
    for (const auto& [asked, plural] : words)
        EXPECT_EQ(EquipmentMenuDisplayPanel::GetPlural(asked.first, asked.second), plural) << asked.first;
    // Each channel is scaled to 255, rounded and written in hex: 0.3 gives 76.5, so 77 or 4D; 0.77
    // gives 196 or C4; 0.24 gives 61 or 3D. The alpha is left out.
    EXPECT_EQ(EquipmentMenuDisplayPanel::GetColoredString("Good", Color(0.3f, 0.77f, 0.24f, 1)),
              "<color=#4DC43D>Good</color>");
}

// Mended: Space, which also starts a run, froze the preview for good. It is a developer's key.
TEST_F(EquipmentScreensTest, SpaceFreezesThePreviewOnlyInADevelopmentBuild) {
    // Owning a piece matters here, because the tab stays locked until the first one is won.
    Gear().AddEquipment(KNIFE, GOOD);
    Open(MainMenu::State::EQUIPMENT);
    const Animator& animator =
        Tab("CharacterPanel").Get<FigurePreview>("Character").GetStage().GetInChildren<Animator>();
    ASSERT_TRUE(Engine::IsDevelopment());
    Press(Key::SPACE);
    RunFor(0.1);
    EXPECT_EQ(animator.speed, 0);

    // Set before the relaunch, so that the new session starts with it.
    options.development = false;
    Relaunch();
    GoTo(AppState::UI);
    RunFor(1);
    Open(MainMenu::State::EQUIPMENT);
    Press(Key::SPACE);
    RunFor(0.1);
    // Looked up again instead of using the reference above, which belongs to the scene from before
    // the relaunch.
    EXPECT_EQ(Tab("CharacterPanel").Get<FigurePreview>("Character").GetStage().GetInChildren<Animator>().speed, 1);
}

TEST_F(EquipmentScreensTest, ADragTurnsTheHeroWhoSwingsBackASecondLater) {
    Gear().AddEquipment(KNIFE, GOOD);
    Open(MainMenu::State::EQUIPMENT);
    SceneObject& hero = Tab("CharacterPanel").Get<FigurePreview>("Character").GetStage().Child("Character");
    DragArea& area = Tab("CharacterPanel/TouchArea").Get<DragArea>();
    // Brings the angle into the range from -180 to 180, so a stored 270 reads as -90 and can be
    // compared with the expected turn.
    const auto yaw = [&hero] { return std::remainder(hero.LocalEulerAngles().y, 360.0f); };
    const float eighth = Engine::GetHost().GetScreen().size.x / 8;
    // Four frames of a quarter each add up to an eighth of the screen's width, which turns the
    // hero by 90 degrees. On a screen 800 wide that is 25 a frame and 100 in all.
    for (int frame = 0; frame < 4; ++frame) {
        area.onDrag.Fire(PointerEvent{.delta = {eighth / 4, 0}});
        Step();
    }
    EXPECT_NEAR(yaw(), -90, 0.5);
    // Still turned 0.95 s after the last drag, and facing forward again by 1.55 s, so the wait of
    // a second and the swing back both fit in between.
    RunFor(0.95);
    EXPECT_NEAR(yaw(), -90, 0.5);
    RunFor(0.6);
    EXPECT_NEAR(yaw(), 0, 0.01);
}

} // namespace
