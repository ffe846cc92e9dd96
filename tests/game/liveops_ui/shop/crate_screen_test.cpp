/*
 * Drives the crate screen by taps and checks what it shows, plays and grants. Open hands a list of
 * pieces to InventoryManager::ShowCrateRewards and waits for CrateMenu, Continue taps onward, and
 * RunFor lets the animations in between pass. The order matters: a tap while a chest is opening is
 * ignored, so a test waits about a second before it continues. Ownership is read from
 * EquipmentManager, apart from the screen, so that a grant can be told from a display.
 */
#include "engine/ui/text.h"
#include "game/liveops_ui/shop/crate_menu.h"
#include "game/liveops_ui/shop/crate_menu_chest_group.h"
#include "game/menus/popups/level_up_menu.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/user_manager.h"
#include "tests/support/screen_test.h"

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class CrateScreen : public ScreenTest {
protected:
    CrateScreen() : ScreenTest({"small-account"}) { RunFor(1); }

    static SceneObject& Screen() { return CrateMenu::Instance().Object(); }
    static bool Shows(std::string_view path) { return Screen().Child(path).IsActiveInHierarchy(); }
    static int ListedCount() { return int(Screen().Child("ItemList/Items").Children().size()); }
    static int Owned() { return int(EquipmentManager::Instance().GetEquipmentItems().size()); }
    int Plays(const std::string& sound) const { return host.audio.PlaysOf(sound).count; }

    void Open(CrateType type, const ItemList& pieces) {
        // The place is computed as the crate type's number plus 6, so renumbering either enum
        // changes the place that is passed here.
        InventoryManager::ShowCrateRewards(type, pieces, Place(int(type) + 6));
        AwaitScreen<CrateMenu>();
    }
    // Taps a fixed point, not a named button, so it reaches whatever takes presses there.
    void Continue() { Tap({288, 1000}); }

    static ItemList Pieces(int count, EquipmentQuality quality = EquipmentQuality::GOOD) {
        ItemList pieces;
        for (int index = 0; index < count; ++index)
            pieces.push_back(std::make_shared<EquipmentItem>(quality, EquipmentType::KNIFE));
        return pieces;
    }
};

TEST_F(CrateScreen, ACrateOfOnePieceOpensItsChestAndClosesAtTheFirstContinue) {
    // Counted before Open, because the grant happens while the crate opens; a later count would
    // already include the piece.
    const int before = Owned();
    Open(CrateType::COMMON, {std::make_shared<EquipmentItem>(EquipmentQuality::LEGEND, EquipmentType::LIGHT_SWORD)});
    EXPECT_EQ(Owned(), before + 1) << "granted as it opens";
    EXPECT_FALSE(Sees("CrateMenu/Skip"));

    Continue();
    EXPECT_TRUE(IsOpen<CrateMenu>()) << "a press while the chest opens does nothing";
    RunFor(1);
    EXPECT_TRUE(Shows("ChestGroup/BlueChest/OpenedDoor"));
    EXPECT_FALSE(Shows("ChestGroup/BlueChest/ClosedDoor"));
    EXPECT_FALSE(Shows("ChestGroup/PurpleChest"));
    EXPECT_THAT(Texts(), IsSupersetOf({"Photon Blade", "Legend", "Tap to continue"}));
    EXPECT_EQ(Plays("supplies-very-high"), 1);

    Continue();
    RunFor(0.5);
    EXPECT_FALSE(IsOpen<CrateMenu>());
    EXPECT_EQ(ListedCount(), 0) << "one piece has no list";
    EXPECT_EQ(Owned(), before + 1);
}

TEST_F(CrateScreen, EachContinueOpensTheNextChestAndThenLaysAllOut) {
    Open(CrateType::ELITE, Pieces(3));
    // With three pieces, the first two taps bring the next chest and the third brings the list, so
    // the list is still empty in all three passes.
    for (int chest = 0; chest < 3; ++chest) {
        RunFor(1);
        EXPECT_TRUE(Shows("ChestGroup/PurpleChest/OpenedDoor")) << chest;
        EXPECT_EQ(ListedCount(), 0);
        Continue();
    }
    RunFor(1);
    EXPECT_FALSE(Shows("ChestGroup/PurpleChest"));
    EXPECT_EQ(ListedCount(), 3);
    EXPECT_FALSE(Sees("CrateMenu/Skip"));
    EXPECT_EQ(Plays("reward-menu-thud"), 3);

    Continue();
    RunFor(0.5);
    EXPECT_FALSE(IsOpen<CrateMenu>());
}

// Skipped during the first chest's wait, the chest that was on its way sounds but opens no door. The button takes
// presses while it shrinks away, and none of them lays the list out again.
TEST_F(CrateScreen, ASkipInTheFirstMomentGoesStraightToTheListOnce) {
    const int before = Owned();
    Open(CrateType::SPECIAL, Pieces(10));
    TapOn("CrateMenu/Skip");
    TapOn("CrateMenu/Skip");
    RunFor(0.1);
    EXPECT_FALSE(Shows("ChestGroup/PurpleChest"));
    EXPECT_EQ(Plays("supplies-medium"), 1);

    RunFor(2);
    EXPECT_EQ(ListedCount(), 10);
    // One thud per listed piece: a second layout, started by the second tap on Skip, would raise
    // this above ten.
    EXPECT_EQ(Plays("reward-menu-thud"), 10);
    EXPECT_EQ(Owned(), before + 10);
    EXPECT_FALSE(Shows("ChestGroup/PurpleChest"));
    Continue();
    RunFor(0.5);
    EXPECT_FALSE(IsOpen<CrateMenu>());
}

TEST_F(CrateScreen, TheSoundOfAChestFollowsThePiecesQuality) {
    const std::pair<EquipmentQuality, const char*> cases[] = {
        {EquipmentQuality::NORMAL, "supplies-low"},     {EquipmentQuality::GOOD, "supplies-medium"},
        {EquipmentQuality::BETTER, "supplies-high"},    {EquipmentQuality::EXCELLENT, "supplies-very-high"},
        {EquipmentQuality::EPIC, "supplies-very-high"}, {EquipmentQuality::LEGEND, "supplies-very-high"},
    };
    for (const auto& [quality, sound] : cases) EXPECT_EQ(CrateMenuChestGroup::GetOpenSoundKey(quality), sound);
    // A value outside the enum falls back to the lowest sound and logs an error, which TakeErrors
    // hands over.
    EXPECT_EQ(CrateMenuChestGroup::GetOpenSoundKey(EquipmentQuality(99)), "supplies-low");
    EXPECT_THAT(TakeErrors(), Contains(testing::HasSubstr("Sound for opening supplies of quality")));
}

TEST_F(CrateScreen, PopUpsWaitUntilTheCrateCloses) {
    Open(CrateType::COMMON, Pieces(1));
    UserManager& user = UserManager::Instance();
    user.AddXp(user.GetNextLevelXp());
    user.AddLevelUpMenuToStack();
    // Two seconds outlast the chest's opening, so it is the open crate that holds the pop-up back.
    // With one piece, the single Continue below closes it.
    RunFor(2);
    EXPECT_FALSE(IsOpen<LevelUpMenu>());
    Continue();
    AwaitScreen<LevelUpMenu>();
}

} // namespace
