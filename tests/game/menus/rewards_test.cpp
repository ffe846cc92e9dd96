/*
 * Opens reward views, equipment tiles, the shortfall pop-up and the chapter chest strip in the
 * real menus and checks what the player sees and is paid. Items go in through RewardMenu or
 * InventoryManager::ShowRewards, taps and timed frames move the menus on, and the results are read
 * back from labels, active children and balances. Several expected numbers rest on the account's
 * opening balance of 100 coins and 10 gems. How long a test runs before a tap decides which stage
 * of a reveal or particle flight that tap meets.
 */
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/user_events.h"
#include "game/liveops_ui/chests/chapter_chest_menu.h"
#include "game/liveops_ui/rewards/insufficient_resources_menu.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/menus/shell/ui_notification.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "tests/game/menus/menu_test.h"

namespace {

class RewardsTest : public MenuTest {
protected:
    static SceneObject& CanvasObject() { return UiManager::Instance().Object().Child("Canvas"); }
    // Gains a child for each reward as it is revealed, so its child count tells how far the reveal
    // has come.
    static SceneObject& Row() { return CanvasObject().Child("RewardMenu/Vertical/Items"); }
    static EquipmentMenuItem& NewTile() {
        return RewardMenu::GetUiItem(ItemType::EQUIPMENT, &CanvasObject()).Get<EquipmentMenuItem>();
    }

    void TapBackground() { Tap({288, 100}); }
};

// Zero is treated by kind: no coins leave both count and title blank, no gems keep the title, and
// no XP still reads "x 0". Large counts differ too: 12500 is shortened to "x 12.5K" for coins and
// gems but written out for energy and keys.
TEST_F(RewardsTest, EachKindOfItemHasItsCountAndItsWords) {
    const struct {
        ItemPtr item;
        std::string count, title, description = "";
    } cases[] = {
        {MakeItem(ItemType::COIN, 12500), "x 12.5K", "Coins"},
        {MakeItem(ItemType::COIN, 0), "", ""},
        {std::make_shared<CoinItem>(2, true), "x 2", "Recon Coins", "Get 2h of Recon Coins"},
        {MakeItem(ItemType::GEM, 12500), "x 12.5K", "Gems"},
        {MakeItem(ItemType::GEM, 0), "", "Gems"},
        {MakeItem(ItemType::XP, 0), "x 0", "XP"},
        {MakeItem(ItemType::ENERGY, 12500), "x 12500", "Energy"},
        {MakeItem(ItemType::COMMON_KEY, 12500), "x 12500", "Silver Key", "Opens Common Supply Crates"},
        {MakeItem(ItemType::ELITE_KEY, 1), "x 1", "Golden Key", "Opens Elite Supply Crates"},
        {MakeItem(ItemType::DAILY_XP, 0), "", "Daily Mission XP", "Unlocks Daily Mission reward chests"},
        {MakeItem(ItemType::WEEKLY_XP, 5), "x 5", "Weekly Mission XP", "Unlocks Weekly Mission reward chests"},
        {MakeItem(ItemType::START_DAYS_XP, 5), "x 5", "Daily Mission XP", "Unlocks Daily Mission reward chests"},
        {MakeItem(ItemType::BLUEPRINT, 3), "x 3", "Random Blueprints", "Used to level up equipment"},
        {std::make_shared<BlueprintItem>(EquipmentCategory::SUIT, 3), "x 3", "Suit Blueprints",
         "Used to level up Suit equipment"},
        {MakeItem(ItemType::EQUIPMENT, 1), "", "Random Equipment"},
        {std::make_shared<EquipmentItem>(4, EquipmentQuality::EPIC, EquipmentCategory::SHOES, true), "x 4",
         "Random Shoes"},
    };
    for (const auto& [item, count, title, description] : cases) {
        SCOPED_TRACE(EnumName(item->type) + " " + title);
        const IRewardUiItem* view = RewardMenu::PopIn({item}, 0, CanvasObject());
        EXPECT_EQ(view->Object().Get<Text>("Count").GetText(), count);
        EXPECT_EQ(view->GetTitle(), title);
        EXPECT_EQ(view->GetDescription(), description);
    }
    EXPECT_FALSE(HasLogged("Items")) << "no text falls back";
    EXPECT_THROW(RewardMenu::GetUiItem(ItemType::NONE, nullptr), std::out_of_range);
}

// A tap on another item swaps the bubbles in one go, while a second tap on the same item only
// closes its bubble.
TEST_F(RewardsTest, ATapOpensAViewsBubbleAndTheNextOneAnywhereClosesIt) {
    InventoryManager::ShowRewards({MakeItem(ItemType::ELITE_KEY, 1), MakeItem(ItemType::GEM, 5)}, Place::CHEAT);
    RunFor(1.5);
    TapAndWait("elite-key-item(Clone)");
    EXPECT_THAT(Texts(), Contains("Opens Elite Supply Crates"));
    TapAndWait("gem-item(Clone)");
    EXPECT_THAT(Texts(), Not(Contains("Golden Key")));
    EXPECT_THAT(Texts(), Contains("Gems"));
    TapAndWait("gem-item(Clone)");
    EXPECT_THAT(Texts(), Not(Contains("Gems")));
}

// One tile is filled five times without being rebuilt, so a part that an earlier record switched
// on must be switched off by a later one. The piece also carries its unchanged flags from step to
// step.
TEST_F(RewardsTest, ATileShowsOnlyWhatItsLatestRecordAsksFor) {
    EquipmentManager& gear = EquipmentManager::Instance();
    EquipmentUiItem piece =
        gear.GetEquipmentUiItem(gear.AddEquipment(EquipmentType::VOID_GUN, EquipmentQuality::EXCELLENT));
    piece.grade = 1;
    piece.isEquipped = piece.isUpgradePossible = piece.isBetterThanEquipped = true;
    EquipmentMenuItem& tile = NewTile();
    // Lists the visible parts in the order of these paths, not of drawing. A part under an
    // inactive parent does not count.
    const auto shownParts = [&tile] {
        std::vector<std::string> names;
        for (const char* path : {"Background", "EmptyBackground", "Center/CategoryIcon", "Type", "Grade", "DarkMask",
                                 "CheckMark", "UpgradeNotification", "Notification/Equipment"})
            if (tile.Object().Child(path).IsActiveInHierarchy()) names.push_back(path);
        return names;
    };

    // The piece is marked both upgradable and better than the worn one, yet only the upgrade mark
    // shows while it is equipped. The next record, no longer equipped, gets the other mark
    // instead.
    tile.Init(piece, EquipmentMenuType::EQUIPMENT, true, true);
    EXPECT_THAT(shownParts(), ElementsAre("Background", "Type", "Grade", "UpgradeNotification"));
    EXPECT_EQ(tile.Object().Get<Box>("Background").GetPalette(), "excellent");
    EXPECT_EQ(tile.Object().Get<Text>("Level").GetText(), "Lv.1");

    piece.isEquipped = false;
    tile.Init(piece, EquipmentMenuType::EQUIPMENT, false, true);
    EXPECT_THAT(shownParts(), ElementsAre("Background", "Type", "Grade", "Notification/Equipment"));

    // Locked and selected tiles are both darkened, but a locked one refuses presses, while a
    // selected one bears the check mark and stays pressable.
    piece.isMergeLocked = true;
    tile.Init(piece, EquipmentMenuType::MERGE, false, true);
    EXPECT_THAT(shownParts(), ElementsAre("Background", "Type", "Grade", "DarkMask"));
    EXPECT_FALSE(tile.Object().Get<Button>().IsInteractable());

    piece.isMergeLocked = false;
    piece.isMergeSelected = true;
    tile.Init(piece, EquipmentMenuType::MERGE, false, true);
    EXPECT_THAT(shownParts(), ElementsAre("Background", "Type", "Grade", "DarkMask", "CheckMark"));
    EXPECT_TRUE(tile.Object().Get<Button>().IsInteractable());

    tile.Init(EquipmentManager::GetSlotEquipmentUiItem(EquipmentCategory::SUIT), EquipmentMenuType::EQUIPMENT, true,
              true);
    EXPECT_THAT(shownParts(), ElementsAre("EmptyBackground", "Center/CategoryIcon"));
    EXPECT_EQ(tile.Object().Get<Text>("Level").GetText(), "");
}

TEST_F(RewardsTest, TheFirstPressSkipsTheRevealAndTheSecondGrantsOnce) {
    // The eight entries are copies of one pointer and share one item. The key is a separate item,
    // so switching off giveToPlayer affects it alone: it is shown as the ninth child but not paid.
    ItemList rewards(8, MakeItem(ItemType::COIN, 10));
    rewards.push_back(MakeItem(ItemType::ELITE_KEY, 1));
    rewards.back()->giveToPlayer = false;
    InventoryManager::ShowRewards(rewards, Place::CHEAT, "Loot");
    RunFor(0.35);
    EXPECT_EQ(Row().ChildCount(), 1);
    EXPECT_THAT(Texts(), Contains("Loot"));

    TapBackground();
    Step();
    EXPECT_EQ(Row().ChildCount(), 9);
    // Completing the reveal pays nothing yet. The two quick presses that follow pay 8 times 10
    // coins once, from 100 to 180; paying at both would give 260.
    EXPECT_EQ(User().GetCoin(), 100);
    TapBackground();
    TapBackground();
    RunFor(0.5);
    EXPECT_FALSE(IsOpen<RewardMenu>());
    EXPECT_EQ(User().GetCoin(), 180);
    EXPECT_EQ(User().GetEliteKey(), 0);
}

TEST_F(RewardsTest, ParticlesCountTheCounterUpAndAllReturnToThePool) {
    std::vector<std::string> steps;
    int lastCount = 0;
    EventManager::AddListener<Events::User::RewardParticleCollected>(&User(), [&](const auto& particle) {
        steps.push_back(particle.countString);
        lastCount += particle.last;
    });
    // The 26000 coins arrive in 13 steps. The first adds 2000 to the 100 owned and reads "2100";
    // the bar ends at 26100, written "26.1K".
    InventoryManager::ShowRewards({MakeItem(ItemType::COIN, 26000)}, Place::CHEAT);
    RunFor(1);
    TapBackground();
    EXPECT_EQ(TextOf("TopBar/Inventory/Coin/Bar/Text"), "100");

    RunFor(3);
    ASSERT_EQ(steps.size(), 13u);
    EXPECT_EQ(steps.front(), "2100");
    EXPECT_EQ(lastCount, 1);
    EXPECT_EQ(TextOf("TopBar/Inventory/Coin/Bar/Text"), "26.1K");
    EXPECT_EQ(Menu("TopBar/Inventory/Coin/Icon").LocalScale(), Vec3(1));
    EXPECT_EQ(CanvasObject().Child("UIEffects").ChildCount(), 0);
}

TEST_F(RewardsTest, TheShortfallIsNamedAndGettingMoreClosesThePopUp) {
    UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::GEM, 500);
    AwaitScreen<InsufficientResourcesMenu>();
    EXPECT_THAT(Texts(), Contains("You need 490 more Gems."));
    // Asked for again while open, the pop-up replaces its contents, so one item view remains. The
    // shortfall is 125100 less the 100 coins owned, which is 125000 or "125K".
    UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::COIN, 125100);
    RunFor(1);
    EXPECT_THAT(Texts(), Contains("You need 125K more Coins."));
    EXPECT_EQ(CanvasObject().Child("InsufficientResourcesMenu/Panel/Item").ChildCount(), 1);

    TapAndWait("InsufficientResourcesMenu/Panel/Button");
    EXPECT_FALSE(IsOpen<InsufficientResourcesMenu>());
    EXPECT_EQ(CanvasObject().Child("ToastMessages").ChildCount(), 1) << "the shop is locked";
}

TEST_F(RewardsTest, TheChestStripKeepsTheCurrentChestInTheMiddleUntilNoneIsLeft) {
    UiManager::Instance().Show<ChapterChestMenu>(false, true);
    RunFor(1);
    const SceneObject& menu = Menu("MiddleMenus/ChapterChestMenu");
    EXPECT_NEAR(menu.Child("Content/Items").Child(2).Position().x, 0, 0.01);
    EXPECT_THAT(Texts(), Contains("Survive 5 minutes in Chapter 1 to claim"));
    EXPECT_FALSE(Sees("ChapterChestMenu/ActionButton"));

    // The argument stays 1 because each call moves the account on from where it stands; the loop
    // variable only counts the calls.
    for (int chapter = 1; chapter <= ChapterManager::GetChapterCount(); ++chapter)
        ChapterManager::Instance().CheatTry(1);
    ChapterManager::Instance().CheatClaim();
    UiManager::Instance().Show<ChapterChestMenu>(false, true);
    RunFor(1);
    EXPECT_EQ(menu.Get<Text>("Description").GetText(), "Coming Soon");
    EXPECT_FALSE(Sees("ChapterChestMenu/ExtraContent"));
    EXPECT_FALSE(Sees("ChapterChestMenu/ActionButton"));
}

} // namespace
