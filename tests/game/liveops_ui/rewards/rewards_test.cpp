/*
 * Checks how rewards are shown, paid and flown into the counters, and the shortfall and chapter
 * chest screens beside them. ShowRewards pays the account as the reward screen opens; the tap that
 * collects starts particles, which bring the counter up to the balance. Tests therefore read the
 * balance from the managers and the displayed number from the scene separately. Item views and the
 * reward screen are used again and again, so several tests show one thing after another to catch
 * what the earlier one left.
 */
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/user_events.h"
#include "game/liveops_ui/chests/chapter_chest_menu.h"
#include "game/liveops_ui/rewards/insufficient_resources_menu.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/equipment/equipment_menu_item.h"
#include "game/menus/popups/level_up_menu.h"
#include "game/menus/shell/ui_notification.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "tests/support/screen_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

// The menus of an account with 100 coins and 10 gems.
class Rewards : public ScreenTest {
protected:
    // Overlays passed by a derived fixture replace the default, so it must name small-account
    // itself to keep the 100 coins and 10 gems that the numbers here rest on.
    explicit Rewards(std::vector<std::string> overlays = {"small-account"}) : ScreenTest(std::move(overlays)) {
        RunFor(1);
    }

    static UserManager& User() { return UserManager::Instance(); }
    static EquipmentManager& Gear() { return EquipmentManager::Instance(); }
    static SceneObject& Canvas() { return UiManager::Instance().Object().Child("Canvas"); }
    // The number on the screen, which can lag behind User().GetCoin() while particles are in the
    // air.
    static std::string CoinCounter() { return Canvas().Get<Text>("MainMenu/TopBar/Inventory/Coin/Bar/Text").GetText(); }

    void TapBackground() { Tap({288, 1200}); }
    // On return the items are already paid and their particles are starting, so a test can still
    // catch the counter at its old value.
    void ShowAndCollect(const ItemList& items) {
        InventoryManager::ShowRewards(items, Place::TRIAL);
        AwaitScreen<RewardMenu>();
        TapBackground();
    }
};

TEST_F(Rewards, EachViewCountsAndNamesItsItem) {
    // Each expected string is count|title|description, with nothing between the bars for an empty
    // part. Large coin counts are shortened, 12500 to 12.5K, while energy and keys are written in
    // full. Zero is treated by type: coins lose count and title, gems lose the count, and XP still
    // says x 0.
    const std::pair<ItemPtr, const char*> cases[] = {
        {MakeItem(ItemType::COIN, 12500), "x 12.5K|Coins|"},
        {MakeItem(ItemType::COIN, 0), "||"},
        {std::make_shared<CoinItem>(2, true), "x 2|Recon Coins|Get 2h of Recon Coins"},
        {MakeItem(ItemType::GEM, 0), "|Gems|"},
        {MakeItem(ItemType::XP, 0), "x 0|XP|"},
        {MakeItem(ItemType::ENERGY, 12500), "x 12500|Energy|"},
        {MakeItem(ItemType::COMMON_KEY, 12500), "x 12500|Silver Key|Opens Common Supply Crates"},
        {MakeItem(ItemType::ELITE_KEY, 1), "x 1|Golden Key|Opens Elite Supply Crates"},
        {MakeItem(ItemType::WEEKLY_XP, 5), "x 5|Weekly Mission XP|Unlocks Weekly Mission reward chests"},
        {MakeItem(ItemType::START_DAYS_XP, 5), "x 5|Daily Mission XP|Unlocks Daily Mission reward chests"},
        {MakeItem(ItemType::BLUEPRINT, 4), "x 4|Random Blueprints|Used to level up equipment"},
        {std::make_shared<BlueprintItem>(EquipmentCategory::SUIT, 4),
         "x 4|Suit Blueprints|Used to level up Suit equipment"},
        {MakeItem(ItemType::EQUIPMENT, 1), "|Random Equipment|"},
        {std::make_shared<EquipmentItem>(3, EquipmentQuality::GOOD, EquipmentCategory::SUIT, true), "x 3|Random Suit|"},
        {std::make_shared<EquipmentItem>(EquipmentQuality::GOOD, EquipmentType::KNIFE), "|Star Knife|"},
    };
    for (const auto& [item, expected] : cases) {
        IRewardUiItem& view = RewardMenu::GetUiItem(item->type, &Canvas()).Get<IRewardUiItem>();
        // Init must set the three texts even when they are empty, as the cases with blank parts
        // expect.
        view.Init(*item);
        EXPECT_EQ(
            Format("{0}|{1}|{2}", view.Object().Get<Text>("Count").GetText(), view.GetTitle(), view.GetDescription()),
            expected);
    }
    // A type without a view throws; callers get no null to test for.
    EXPECT_THROW(RewardMenu::GetUiItem(ItemType::NONE, &Canvas()), std::out_of_range);
}

TEST_F(Rewards, OneTileTakesEveryRoleAndKeepsNothingOfTheLast) {
    EquipmentMenuItem& tile = RewardMenu::GetUiItem(ItemType::EQUIPMENT, &Canvas()).Get<EquipmentMenuItem>();
    // Describes the tile in one string: the level text, the names of the active parts, the badge
    // if there is one, and locked if the button takes no press. The same tile is given each record
    // in turn, so a part left on by the last role appears as an extra word. A string that begins
    // with a space has no level text.
    const auto lookOf = [&](const EquipmentUiItem& record, EquipmentMenuType mode = EquipmentMenuType::EQUIPMENT) {
        tile.Init(record, mode, false, true);
        const SceneObject& object = tile.Object();
        std::string look = object.Get<Text>("Level").GetText();
        for (const char* path : {"Type", "Center/CategoryIcon", "Background/MaterialBackground", "EmptyBackground",
                                 "DarkMask", "CheckMark", "UpgradeNotification"})
            if (const SceneObject& part = object.Child(path); part.IsActiveSelf()) look += " " + part.Name();
        if (const auto badge = object.Get<UiNotification>("Notification").GetNotification();
            badge != UiNotification::Notification::NONE)
            look += Format(" {0}", badge);
        return object.Get<Button>().IsInteractable() ? look : look + " locked";
    };

    // The knife is worn and the shotgun stays in the bag, which gives one tile of each kind. The
    // coins and weapon blueprints added below make the worn knife ready to upgrade, hence its
    // UpgradeNotification.
    const int worn = Gear().AddEquipment(EquipmentType::KNIFE, EquipmentQuality::NORMAL);
    Gear().AddEquipment(EquipmentType::SHOTGUN, EquipmentQuality::GOOD);
    Gear().AddUpgradeMaterial(EquipmentCategory::WEAPON, EquipmentQuality::NORMAL, 2);
    Gear().AddBlueprint(EquipmentCategory::WEAPON, 10);
    User().AddCoin(1000, Place::CHEAT, true);
    Gear().Equip(worn);

    // With the knife picked for the merge, its option is darkened and ticked, and slot 1 is still
    // waiting for a piece: it shows a category icon and takes no press. The empty list in the next
    // line gives the same knife as a free option.
    const EquipmentMergeMenuUiData merge = Gear().GetMergeUiData({worn});
    EXPECT_EQ(lookOf(Gear().GetMergeUiData({}).options.front(), EquipmentMenuType::MERGE), "Lv.1 Type DEFAULT");
    EXPECT_EQ(lookOf(merge.selections.at(0), EquipmentMenuType::MERGE), "Lv.1 Type DarkMask CheckMark");
    EXPECT_EQ(lookOf(merge.slots.at(1), EquipmentMenuType::MERGE), " CategoryIcon DarkMask locked");

    const EquipmentMenuUiData tab = Gear().GetEquipmentUiData();
    EXPECT_EQ(lookOf(tab.equipped.at(EquipmentCategory::WEAPON)), "Lv.1 Type UpgradeNotification");
    EXPECT_EQ(lookOf(tab.unequipped.at(0)), "Lv.1 Type EQUIPMENT");
    EXPECT_EQ(lookOf(tab.upgradeMaterials.at(0)), " MaterialBackground");
    // No suit was ever added, so this is the empty slot of the equipment tab. Unlike the empty
    // merge slot it can be pressed.
    EXPECT_EQ(lookOf(tab.equipped.at(EquipmentCategory::SUIT)), " CategoryIcon EmptyBackground");
}

TEST_F(Rewards, TheFirstTapSkipsTheRevealAndTheSecondCollectsOnce) {
    // Seven gems and one coin item. The coins are marked as not to be given, so they are shown
    // without being paid: gems go from 10 to 17 and coins stay at 100.
    ItemList items(8, MakeItem(ItemType::GEM, 1));
    items.back() = MakeItem(ItemType::COIN, 50);
    items.back()->giveToPlayer = false;
    InventoryManager::ShowRewards(items, Place::TRIAL, "Refund");
    RunFor(0.4);
    TapBackground();
    RunFor(0.2);
    // The coins are the last of eight items, so their count being there so soon after the tap
    // shows that the rest of the reveal was skipped.
    EXPECT_THAT(Texts(), IsSupersetOf({"Refund", "x 50", "Tap to collect"}));
    EXPECT_EQ(User().GetGem(), 17) << "paid as it opens";

    // Two taps with no time between them: the second finds the collection already begun and must
    // not start another.
    TapBackground();
    TapBackground();
    RunFor(3);
    EXPECT_FALSE(IsOpen<RewardMenu>());
    EXPECT_EQ(User().GetGem(), 17);
    EXPECT_EQ(User().GetCoin(), 100);
    EXPECT_EQ(CoinCounter(), "100");
}

TEST_F(Rewards, AViewsBubbleOpensAndClosesWithoutCollecting) {
    InventoryManager::ShowRewards({MakeItem(ItemType::ELITE_KEY, 1)}, Place::TRIAL);
    AwaitScreen<RewardMenu>();
    // Open, closed, open: it ends with the bubble open on purpose, so that the next reward screen
    // gets a view that was left in that state.
    for (const bool open : {true, false, true}) {
        TapOn("elite-key-item(Clone)");
        RunFor(0.4);
        // The title is on the screen once while the bubble is open and not at all otherwise; the
        // bool compares as 1 or 0.
        EXPECT_EQ(std::ranges::count(Texts(), "Golden Key"), open);
    }
    EXPECT_EQ(User().GetEliteKey(), 1) << "paid as it opened, and only then";

    InventoryManager::ShowRewards({MakeItem(ItemType::ELITE_KEY, 1)}, Place::TRIAL);
    AwaitScreen<RewardMenu>();
    EXPECT_THAT(Texts(), Not(Contains("Golden Key"))) << "the pooled view kept its bubble";
}

TEST_F(Rewards, ParticlesCountTheCounterUpInEvenSteps) {
    // Collects the text that each arriving particle gives to the counter. 130 coins arrive as 13
    // particles of 10, so the steps run from 110 to 230.
    std::vector<std::string> steps;
    EventManager::AddListener<Events::User::RewardParticleCollected>(
        &User(), [&](const auto& particle) { steps.push_back(particle.countString); });
    ShowAndCollect({MakeItem(ItemType::COIN, 130)});
    EXPECT_EQ(User().GetCoin(), 230);
    // The balance is already 230 while the counter waits for the first particle.
    EXPECT_EQ(CoinCounter(), "100");

    RunFor(3);
    EXPECT_THAT(steps,
                ElementsAre("110", "120", "130", "140", "150", "160", "170", "180", "190", "200", "210", "220", "230"));
    EXPECT_EQ(CoinCounter(), "230");
    EXPECT_FALSE(Sees("coin-particle(Clone)"));
}

TEST_F(Rewards, ALevelPopsUpOnceItsExperienceHasFlownIn) {
    ShowAndCollect({MakeItem(ItemType::XP, 100)});
    // Still within the flight. A level-up shown at this point would come before the experience
    // that caused it.
    RunFor(0.6);
    EXPECT_FALSE(IsOpen<LevelUpMenu>());
    AwaitScreen<LevelUpMenu>();
}

TEST_F(Rewards, ParticlesThatARunOvertakesLeaveNothingBehind) {
    ShowAndCollect({MakeItem(ItemType::COIN, 130), MakeItem(ItemType::ENERGY, 5)});
    // Long enough for particles to be in the air when the run starts and takes the menus away.
    RunFor(0.3);
    StartRun();
    RunFor(2);
    EXPECT_FALSE(Sees("coin-particle(Clone)"));
    GoTo(AppState::UI);
    // The flight was cut off, so the counter must take its number from the balance, 100 + 130, and
    // not from the particles that did arrive.
    EXPECT_EQ(CoinCounter(), "230");
}

TEST_F(Rewards, AShortfallIsNamedInItsCurrency) {
    // The second argument is the price, and the menu works out what is missing: 125100 - 100 owned
    // = 125000, shown as 125K.
    UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::COIN, 125'100);
    AwaitScreen<InsufficientResourcesMenu>();
    EXPECT_THAT(Texts(), IsSupersetOf({"Coins Insufficient!", "You are short of Coins by 125K."}));

    // The words read as English for a shortfall of one as for any other.
    UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::GEM, 11);
    AwaitScreen<InsufficientResourcesMenu>();
    EXPECT_THAT(Texts(), Contains("You are short of Gems by 1."));
    UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::GEM, 190);
    AwaitScreen<InsufficientResourcesMenu>();
    EXPECT_THAT(Texts(), Contains("You are short of Gems by 180."));
    // The menu was shown for coins first; their icon must be gone once it speaks of gems.
    EXPECT_FALSE(Sees("coin-item(Clone)"));
    TapOn("InsufficientResourcesMenu/Panel/Button");
    RunFor(1);
    EXPECT_FALSE(IsOpen<InsufficientResourcesMenu>());
    // The button leads to the shop, which this account has not opened yet, so the player is told
    // what opens it.
    EXPECT_THAT(Texts(), Contains("Survive 6m in Ch.1 to unlock Shop!"));
}

// Its chapters, without the pop-ups and the tutorial that progress would bring.
class ChestScreen : public Rewards {
protected:
    ChestScreen() : Rewards({"small-account", "short-story", "tired"}) {}
};

TEST_F(ChestScreen, TheStripMovesOnWithEachClaimToTheEndOfTheCampaign) {
    ChapterManager& chapters = ChapterManager::Instance();
    const auto open = [&] {
        UiManager::Instance().Show<ChapterChestMenu>(false, false);
        AwaitScreen<ChapterChestMenu>();
    };
    // Half a chapter reaches the five-minute chest and not the ten-minute one, so there is one
    // claim to make and then a goal to show.
    chapters.CheatTry(0.5f);
    open();
    const std::int64_t gems = User().GetGem();
    TapOn("ChapterChestMenu/ActionButton");
    AwaitScreen<RewardMenu>();
    TapBackground();
    RunFor(1);
    // One gem more than at opening, paid by this chest alone. The strip has moved on to the next
    // chest, which is not reached, so the claim button is gone.
    EXPECT_EQ(User().GetGem(), gems + 1);
    EXPECT_THAT(Texts(), IsSupersetOf({"5m", "Ch. 1", "x 2", "Survive 10 minutes in Chapter 1 to claim"}));
    EXPECT_FALSE(Sees("ChapterChestMenu/ActionButton"));

    // Closed before the progress below, so that open() builds the strip from the new state.
    TapOn("ChapterChestMenu/CloseButton");
    // Three wins finish the short campaign, and CheatClaim takes the chests that they leave. With
    // nothing more to claim, the strip stands at its end and says that more is coming.
    for (int chapter = 1; chapter <= 3; ++chapter) chapters.CheatTry(1);
    chapters.CheatClaim();
    open();
    EXPECT_THAT(Texts(), Contains("Coming Soon"));
    EXPECT_FALSE(Sees("ExtraContent") || Sees("ChapterChestMenu/ActionButton"));
}

} // namespace
