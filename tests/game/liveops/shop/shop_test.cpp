/*
 * Checks the shop against its own small data set: crates and their guarantees, gem, coin and
 * chapter packs, the daily stock, and the two files that keep them. Tests press the manager's
 * handlers or the callbacks in its UI data, then compare balances, logged errors, saved bytes and
 * the events that the fixture records. Guarantee counters live in the shop and are saved, so draws
 * and opens build on the earlier ones, even across a restart. Time matters throughout: the daily
 * stock renews at UTC midnight, and a test must let the game run before it sees that or a save.
 */
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/mission_events.h"
#include "game/data/time/game_date_time.h"
#include "game/liveops/funds/card_fund_manager.h"
#include "game/liveops/patrol_manager.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"
#include "tests/support/save_bytes.h"
#include "tests/support/screen_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum EquipmentQuality;

// The shop of tests/data/shop: each crate's guaranteed rows come by their guarantees alone.
class Shop : public ScreenTest {
protected:
    Shop() : ScreenTest({"shop"}) {
        GoTo(AppState::UI);
        Listen();
    }

    // What the shop announces, heard again after each launch.
    void Listen() {
        // Only the mission counts start afresh. The list of purchases is kept, so a test can
        // compare what was taken before and after a restart.
        missions.clear();
        EventManager::AddListener<Events::Monetization::Purchased>(
            &UserManager::Instance(),
            [this](const Events::Monetization::Purchased& taken) { purchases.push_back(taken.productId); });
        EventManager::AddListener<Events::Game::MissionTaskDone>(
            &UserManager::Instance(),
            [this](const Events::Game::MissionTaskDone& done) { missions[done.type] += done.value; });
    }

    static ShopManager& Manager() { return ShopManager::Instance(); }
    static UserManager& User() { return UserManager::Instance(); }

    // Runs for a second first, so that a pending save is on the disk when it is read.
    Bytes Saved(const std::string& file) {
        RunFor(1);
        return host.disk.Read("Saves/" + file);
    }

    // The qualities of `count` draws from these rows of the common crate.
    static std::vector<EquipmentQuality> Draw(const std::vector<CrateReward>& rows, int count) {
        std::vector<EquipmentQuality> qualities;
        for (int draw = 0; draw < count; ++draw)
            qualities.push_back(Manager().GetReward(CrateType::COMMON, rows)->As<EquipmentItem>().equipmentQuality);
        return qualities;
    }

    static std::vector<EquipmentQuality> Repeat(EquipmentQuality quality, int count) {
        return std::vector<EquipmentQuality>(count, quality);
    }

    std::vector<std::string> purchases;
    std::map<MissionType, int> missions;
};

// 2027-01-05 00:00 UTC as the file keeps it, with the UTC kind in its top bits.
const std::int64_t NEXT_MIDNIGHT = DateTime(2027, 1, 5).Ticks() | std::int64_t(1) << 62;
// The common crate's GOOD row of any piece.
constexpr int GOOD_KEY = 1 << 16 | 1 << 12 | 6;
// A slot is stored as its kind, the bought flag, the discount, a piece's type and quality, then a
// blueprint's category and count. The first two constants are kinds; GLOVES is a blueprint
// category.
constexpr int BLUEPRINT = 4;
constexpr int EQUIPMENT = 3;
constexpr int GLOVES = 2;

TEST_F(Shop, ReadsEveryVersionOfItsFileAndWritesTheCurrentOneOnce) {
    const Bytes current =
        Pack(4, 1, GOOD_KEY, 3, NEXT_MIDNIGHT, 0, 1, 1, BLUEPRINT, false, 20, 0, 0, GLOVES, 3, true, 1, 2);
    // Versions 1 and 2 end before the list of doubled gem packs, so they are written again with an
    // empty one.
    const Bytes withoutDoubles =
        Pack(4, 1, GOOD_KEY, 3, NEXT_MIDNIGHT, 0, 1, 1, BLUEPRINT, false, 20, 0, 0, GLOVES, 3, true, 0);
    struct Case {
        const char* name;
        Bytes stored;
        Bytes rewritten;
    };
    const Case cases[] = {
        {"version 4", current, current},
        {"version 3, an ISO date",
         Pack(3, 1, GOOD_KEY, 3, "2027-01-05T00:00:00Z", 0, 1, 1, BLUEPRINT, false, 20, 0, 0, GLOVES, 3, true, 1, 2),
         current},
        {"version 2, a month first",
         Pack(2, 1, GOOD_KEY, 3, "1/5/2027 0:00:00", 0, 1, 1, BLUEPRINT, false, 20, 0, 0, GLOVES, 3, true),
         withoutDoubles},
        {"version 1", Pack(1, 1, GOOD_KEY, 3, "01/05/2027 00:00:00", 0, 1, 1, BLUEPRINT, false, 20, 0, 0, GLOVES, 3),
         withoutDoubles},
    };
    for (const Case& each : cases) {
        LaunchWith("shop.bin", each.stored);
        EXPECT_EQ(Saved("shop.bin"), each.rewritten) << each.name;
        // The second file appears only when the launch had to write shop.bin again. A file of
        // version 4 already has the current form and leaves none.
        EXPECT_EQ(host.disk.Exists("Saves/shop.bin1"), each.stored != each.rewritten) << each.name << ": rewritten";
        EXPECT_EQ(Manager().GetGuaranteeCounter(GOOD_KEY), 3) << each.name;
    }
    // Reading an older version is normal and must log nothing.
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Version 0 kept the counters alone: the stock renews at once.
    LaunchWith("shop.bin", Pack(0, 1, GOOD_KEY, 3));
    EXPECT_EQ(Manager().GetGuaranteeCounter(GOOD_KEY), 3);
    EXPECT_EQ(Manager().GetDailyShopSave().items.size(), 5u);
    EXPECT_EQ(Manager().GetDailyShopSave().refreshTime, DateTime(2027, 1, 5));
    // Only the version is compared, since the test does not fix which items the renewed stock
    // holds.
    EXPECT_EQ(Saved("shop.bin")[0], 4);

    // A date that reads as neither form is due now.
    LaunchWith("shop.bin", Pack(3, 0, "tomorrow", 0, 0, 0, true, 0));
    // The test's clock stands on 4 January, so a renewal now sets the next one to midnight of the
    // 5th.
    EXPECT_EQ(Manager().GetDailyShopSave().refreshTime, DateTime(2027, 1, 5));
    EXPECT_EQ(Manager().GetDailyShopSave().items.size(), 5u);
}

TEST_F(Shop, DropsDamagedSlotsAndCountersThatWouldNeverCome) {
    // Six slots are announced and five are dropped; the one with 30 percent off stays. The
    // negative counter and both negative gem takes become 0.
    LaunchWith("shop.bin", Pack(4, 1, GOOD_KEY, -5, NEXT_MIDNIGHT, -5, INT32_MIN, 6,     // gems taken below 0
                                EQUIPMENT, false, 10, 999, 1, 0, 0,                      // no such piece
                                BLUEPRINT, false, 100, 0, 0, GLOVES, 3,                  // given away
                                BLUEPRINT, false, 0, 0, 0, GLOVES, INT32_MAX,            // beyond any price
                                1, false, 0, 0, 0, 0, 0,                                 // coins are no slot
                                BLUEPRINT, false, 30, 0, 0, GLOVES, 2,                   // sound
                                EQUIPMENT, false, 0, int(EquipmentType::KNIFE), 7, 0, 0, // no such quality
                                true, 0));
    const auto& slots = Manager().GetDailyShopSave().items;
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].discount, 30);
    EXPECT_EQ(Manager().GetGuaranteeCounter(GOOD_KEY), 0);
    // With both takes read as 0, the full daily allowance is left: one free and two for ads.
    EXPECT_EQ(Manager().GetDailyShopFreeRemainingAttempts(), 1);
    EXPECT_EQ(Manager().GetDailyShopAdRemainingAttempts(), 2);
    EXPECT_EQ(Saved("shop.bin"),
              Pack(4, 1, GOOD_KEY, 0, NEXT_MIDNIGHT, 0, 0, 1, BLUEPRINT, false, 30, 0, 0, GLOVES, 2, true, 0));
    // Of the five dropped slots only the coin one is reported; the other four go silently.
    EXPECT_THAT(TakeErrors(), ElementsAre("The daily shop sells no COIN: its slot is left out"));
    // The kept slot has moved up to index 0. Pressing it without coins must not log an error.
    Manager().DailyShopPressed(0);
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "too few coins only opens the pop-up";
}

// One key the file holds twice keeps its first place and its last counter.
TEST_F(Shop, ACounterHeldTwiceIsKeptOnceAtItsFirstPlace) {
    constexpr int OTHER_KEY = 7;
    // The counter of key 7 is stored as 1, then as 5 after the other key. The file written back
    // has two entries, with key 7 still first and its value 5.
    LaunchWith("shop.bin",
               Pack(3, 3, OTHER_KEY, 1, GOOD_KEY, 3, OTHER_KEY, 5, "2027-01-05T00:00:00Z", 0, 0, 0, true, 0));
    EXPECT_EQ(Manager().GetGuaranteeCounter(OTHER_KEY), 5);
    EXPECT_EQ(Saved("shop.bin"), Pack(4, 2, OTHER_KEY, 5, GOOD_KEY, 3, NEXT_MIDNIGHT, 0, 0, 0, true, 0));
}

// A row of probability 0 can come only by its guarantee, which makes the draws predictable: nine
// NORMAL pieces, then the EXCELLENT one on the tenth.
TEST_F(Shop, AGuaranteedRowComesOnItsDrawAndAnyMatchingPieceRestartsIt) {
    const std::vector<CrateReward> rows = {{.probability = 1, .quality = NORMAL},
                                           {.probability = 0, .quality = EXCELLENT, .guarantee = 10}};
    std::vector<EquipmentQuality> expected = Repeat(NORMAL, 9);
    expected.push_back(EXCELLENT);
    EXPECT_EQ(Draw(rows, 10), expected);

    // These three draws leave the counter at 3, so the weighted hit below comes well before the
    // guarantee is due.
    EXPECT_EQ(Draw(rows, 3), Repeat(NORMAL, 3));
    // The copy differs only in its probabilities, which are no part of a row's key, so it shares
    // the counters of the original rows.
    std::vector<CrateReward> weighted = rows;
    weighted[0].probability = 0;
    weighted[1].probability = 1;
    EXPECT_EQ(Draw(weighted, 1), Repeat(EXCELLENT, 1)) << "drawn by its weight on the 4th";
    EXPECT_EQ(Draw(rows, 10), expected) << "counted again from the weighted hit";

    // Both at their limits on the 3rd: the later row decides, the earlier forces the next draw.
    const std::vector<CrateReward> two = {{.probability = 1, .quality = NORMAL},
                                          {.probability = 0, .quality = GOOD, .guarantee = 3},
                                          {.probability = 0, .quality = BETTER, .guarantee = 3}};
    // On the third draw both rows are due and BETTER wins, which restarts its count. GOOD is still
    // due and comes fourth. On the fifth draw GOOD stands at 1 and BETTER at 2, so neither is
    // forced.
    EXPECT_THAT(Draw(two, 5), ElementsAre(NORMAL, NORMAL, BETTER, GOOD, NORMAL));

    // A row of one set is met only by a piece of that set.
    const std::vector<CrateReward> combat = {
        {.probability = 1, .quality = NORMAL, .set = EquipmentSet::COMBAT, .category = EquipmentCategory::HELMET},
        {.probability = 0, .quality = NORMAL, .guarantee = 2}};
    EXPECT_THAT(Draw(combat, 2), ElementsAre(NORMAL, NORMAL));
    // UNKNOWN for set and category is how a row of any piece is keyed.
    const int anyKey =
        Manager().GetGuaranteeId(CrateType::COMMON, NORMAL, false, EquipmentSet::UNKNOWN, EquipmentCategory::UNKNOWN);
    EXPECT_EQ(Manager().GetGuaranteeCounter(anyKey), 0) << "a combat piece meets a row of any set";
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Shop, SpecialCratesCountTheirGuaranteeAcrossARestartAndTenOpenAtOnce) {
    // Exactly enough for nine single opens at 300 gems and one opening of ten at 2680.
    User().AddGem(300 * 9 + 2680, Place::CHEAT, true);
    // Reads the UI data anew on each call. The value is the number of opens left until the
    // guaranteed piece, so it falls from 10 to 1 over nine opens.
    const auto excellentLeft = [] {
        return Manager().GetShopUiData().specialCrate.possibleRewards[1].currentGuarantee;
    };
    EXPECT_EQ(excellentLeft(), 10);
    for (int open = 0; open < 9; ++open) Manager().SpecialCrateX1Pressed(true);
    EXPECT_EQ(excellentLeft(), 1);
    Relaunch();
    GoTo(AppState::UI);
    // The listeners have to be added again for the new launch. This also clears the mission
    // counts, so the tens below belong to the opening of ten alone.
    Listen();
    const std::int64_t gems = User().GetGem();
    Manager().SpecialCrateX10Pressed();
    EXPECT_EQ(User().GetGem(), gems - 2680);
    EXPECT_EQ(missions[MissionType::SHOP_CRATE], 10);
    EXPECT_EQ(missions[MissionType::SHOP_ELITE_CRATE], 10);
    // The first of the ten restarts the count at 10 and the other nine bring it down to 1.
    EXPECT_EQ(excellentLeft(), 1) << "the 10th open, the first after the restart, gave the EXCELLENT piece";
    // The third row has had no hit in 9 + 10 opens, so 50 - 19 = 31 are left.
    EXPECT_EQ(Manager().GetShopUiData().specialCrate.possibleRewards[2].currentGuarantee, 50 - 19);
}

TEST_F(Shop, CommonCratesCountForTheCrateMissionAloneAndWantAKey) {
    EXPECT_EQ(User().GetCommonKey(), 1);
    Manager().CommonCrateKeyPressed(true);
    EXPECT_EQ(User().GetCommonKey(), 0);
    EXPECT_EQ(missions[MissionType::SHOP_CRATE], 1);
    EXPECT_EQ(missions[MissionType::SHOP_ELITE_CRATE], 0);
    const std::vector<EquipmentUiItem> owned = EquipmentManager::Instance().GetEquipmentItems();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].type, EquipmentType::LIGHT_SWORD) << "a new player's first key";

    // The only key is spent, so both presses fail. They come within one frame, which is why one of
    // the two messages must be missing.
    Manager().CommonCrateKeyPressed(true);
    Manager().EliteCrateKeyPressed(true);
    RunFor(0.3);
    EXPECT_EQ(std::ranges::count(Texts(), "Not enough silver keys!") +
                  std::ranges::count(Texts(), "Not enough gold keys!"),
              1)
        << "one toast at a time";
    // A press that fails for want of a key counts for no mission.
    EXPECT_EQ(missions[MissionType::SHOP_CRATE], 1);
    EXPECT_EQ(Manager().GetShopUiData().eliteCrate.guarantee, 10);
}

TEST_F(Shop, AGemPackIsDoubledAtItsFirstTakeOnly) {
    const std::int64_t gems = User().GetGem();
    EXPECT_TRUE(Manager().GetShopUiData().gems[2].extraValue);
    Manager().GemPressed(2);
    Manager().GemPressed(2);
    // The pack holds 1200 gems: 2400 at the first take and 1200 at the second make three times
    // 1200.
    EXPECT_EQ(User().GetGem(), gems + 3 * 1200);
    Relaunch();
    GoTo(AppState::UI);
    Listen();
    // That the pack was doubled is saved for each pack by itself, so after the restart pack 2
    // gives its plain 1200 while pack 1 still offers the double.
    EXPECT_FALSE(Manager().GetShopUiData().gems[2].extraValue);
    EXPECT_TRUE(Manager().GetShopUiData().gems[1].extraValue);
    Manager().GemPressed(2);
    EXPECT_EQ(User().GetGem(), gems + 4 * 1200);
    EXPECT_THAT(purchases, ElementsAre("velmora.gems.3", "velmora.gems.3", "velmora.gems.3"));
    EXPECT_EQ(Manager().GetShopUiData().gems[0].money.price, "$0.99");
}

TEST_F(Shop, AChapterPackIsTakenOnceEvenFromACardShownBefore) {
    // Kept on purpose through the whole test. Its card still looks unsold after the purchase, so
    // the second press shows that the callback checks the current state.
    const ShopMenuUiData shown = Manager().GetShopUiData();
    ASSERT_EQ(shown.stagePacks.size(), 1u);
    EXPECT_EQ(shown.stagePacks[0].name, "Starter Pack");
    const std::int64_t gems = User().GetGem();
    shown.stagePacks[0].money.pressed();
    // The purchase waits for the store's answer, so nothing is given until it is confirmed.
    AnswerStore(true);
    RunFor(3);
    shown.stagePacks[0].money.pressed();
    RunFor(0.3);
    EXPECT_EQ(User().GetGem(), gems + 40);
    EXPECT_THAT(purchases, ElementsAre("chapter-pack-1"));
    EXPECT_EQ(missions[MissionType::SHOP_PURCHASE], 1);
    EXPECT_EQ(std::ranges::count(Texts(), "Pack is already purchased!"), 1);
    // The packs taken have their own file: its version, the number of ids, then the ids.
    EXPECT_EQ(Saved("shop-packs.bin"), Pack(0, 1, "chapter-pack-1"));
    Relaunch();
    EXPECT_TRUE(ShopManager::Instance().GetShopUiData().stagePacks[0].purchased);
}

TEST_F(Shop, CoinPacksGrowWithTheIdleRateAndOnlyTheFirstIsFree) {
    // Asks for the packs anew each time, because their counts and free takes change during the
    // test.
    const auto coins = [] { return Manager().GetShopUiData().coins; };
    const int rate = PatrolManager::Instance().GetValuePerHour(ItemType::COIN);
    ASSERT_GT(rate, 0);
    // The third pack is worth 24 hours of idle earnings.
    EXPECT_EQ(coins()[2].count, 24 * rate);
    EXPECT_TRUE(coins()[0].free.canUse);
    EXPECT_FALSE(coins()[1].free.canUse || coins()[1].ad.canUse);
    CardFundManager::Instance().OnPurchaseClicked(CardFundType::MONTHLY);
    // The monthly card makes the same pack larger than the rate read before it was taken.
    EXPECT_GT(coins()[2].count, 24 * rate);

    // Read after the card is taken, so that anything the card pays at once is not mistaken for the
    // free coins.
    const std::int64_t before = User().GetCoin();
    Manager().CoinFreePressed(true);
    EXPECT_EQ(User().GetCoin(), before + coins()[0].count);
    EXPECT_FALSE(coins()[0].free.canUse);
    Manager().CoinFreePressed(true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Insufficient free value for buying coin."));
}

// The progress test skips a day and claims within one frame, before the routines that renew the free takes have run.
TEST_F(Shop, TheClaimCheatFindsTheFreeCoinsAndGemsOfADaySkippedInTheSameFrame) {
    ChapterManager::Instance().CheatTry(1);
    RunFor(1);
    ASSERT_TRUE(UnlockManager::IsUnlocked(ShopManager::UNLOCKABLE_NAME));
    // Takes whatever is free today. The second call then has nothing left, which shows that the
    // cheat does not pay twice in a day.
    Manager().CheatClaim();
    const std::int64_t coins = User().GetCoin();
    const std::int64_t gems = User().GetGem();
    Manager().CheatClaim();
    EXPECT_EQ(User().GetCoin(), coins);
    EXPECT_EQ(User().GetGem(), gems);

    GameDateTime::Skip(TimeSpan::FromDays(1));
    // No RunFor may come between the skip and this call, or the routines would renew the takes
    // first and the test would prove nothing.
    Manager().CheatClaim();
    EXPECT_EQ(User().GetCoin(), coins + Manager().GetShopUiData().coins[0].count);
    EXPECT_GT(User().GetGem(), gems);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Shop, TheDailyShopRenewsAtEachUtcMidnightOnceAndHidesWhileLocked) {
    EXPECT_EQ(Manager().GetDailyShopSave().refreshTime, DateTime(2027, 1, 5));
    EXPECT_FALSE(Manager().GetShopUiData().dailyShop) << "locked";
    // Spends the key and then the free coins, so that neither can be what the check below finds.
    User().ConsumeCommonKey(1);
    Manager().CoinFreePressed(true);
    EXPECT_TRUE(Manager().IsAnyFreeItemAvailable()) << "the daily gems and the ads";

    Manager().DailyShopFreeGemPressed(true);
    Manager().DailyShopFreeGemPressed(true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Insufficient free value for buying daily shop gem."));
    const std::vector<ShopManager::DailyShopSave::Item> stock = Manager().GetDailyShopSave().items;
    ASSERT_EQ(stock.size(), 5u);

    // One second before midnight. After half a second the take still counts as used; the next 1.6
    // seconds run to just past midnight, when it must be renewed.
    host.clock.MoveWallClock((DateTime(2027, 1, 4, 23, 59, 59) - GameDateTime::UtcNow()).TotalSeconds());
    RunFor(0.5);
    EXPECT_EQ(Manager().GetDailyShopSave().freeGem, 1);
    RunFor(1.6);
    EXPECT_EQ(Manager().GetDailyShopSave().freeGem, 0) << "renewed within a second of midnight";
    EXPECT_EQ(Manager().GetDailyShopSave().refreshTime, DateTime(2027, 1, 6));

    Quit();
    // Three days go by while the game is closed, from the 5th to the 8th, so the next renewal is
    // on the 9th and not on the day after the last one.
    host.clock.MoveWallClock(TimeSpan::FromDays(3).TotalSeconds());
    int renewals = 0;
    // The hook adds the listener during the launch, since a renewal at the start would be missed
    // by one added after Launch returns.
    afterLaunch = [&] {
        EventManager::AddListener<Events::Game::ShopChanged>(&UserManager::Instance(), [&] { ++renewals; });
    };
    Launch();
    AwaitGameScene();
    EXPECT_EQ(Manager().GetDailyShopSave().refreshTime, DateTime(2027, 1, 9));
    EXPECT_GE(renewals, 1);
}

TEST_F(Shop, ADailyShopTakenWhileTheClockRanAheadRenewsAtTheNextMidnightOnceItIsPutRight) {
    // From the 4th to the 6th, so the renewal falls on the 7th and the gems are taken on a day
    // that has not come yet.
    host.clock.MoveWallClock(TimeSpan::FromDays(2).TotalSeconds());
    RunFor(1.1);
    Manager().DailyShopFreeGemPressed(true);
    EXPECT_EQ(Manager().GetDailyShopSave().refreshTime, DateTime(2027, 1, 7));

    host.clock.MoveWallClock(-TimeSpan::FromDays(2).TotalSeconds());
    RunFor(1.1);
    // The renewal is drawn back from the 7th to the coming midnight. Without this the player would
    // wait three days for new stock.
    EXPECT_EQ(Manager().GetDailyShopSave().refreshTime, DateTime(2027, 1, 5));
    EXPECT_EQ(Manager().GetDailyShopSave().freeGem, 1) << "no second take on the day";
    // Twenty-five hours pass the midnight of the 5th, so the take is given back and the next
    // renewal is the 6th.
    host.clock.MoveWallClock(TimeSpan::FromHours(25).TotalSeconds());
    RunFor(1.1);
    EXPECT_EQ(Manager().GetDailyShopSave().freeGem, 0);
    EXPECT_EQ(Manager().GetDailyShopSave().refreshTime, DateTime(2027, 1, 6));
}

TEST_F(Shop, ASlotIsPaidOnceAndAShortPurseOnlyOpensThePopUp) {
    // A reference to the live stock, so that the checks of `bought` below see what each press did.
    const auto& slots = Manager().GetDailyShopSave().items;
    // The place of the blueprint slot is looked up because the stock is not fixed by the test.
    const int index = static_cast<int>(
        std::ranges::find(slots, ItemType::BLUEPRINT, &ShopManager::DailyShopSave::Item::itemType) - slots.begin());
    const int price = Manager().GetDailyShopBlueprintPrice(slots[index].count, slots[index].discount);
    Manager().DailyShopPressed(index);
    EXPECT_FALSE(slots[index].bought);
    // Exactly the price, so the final balance of 0 shows that the second press took nothing.
    User().AddCoin(price, Place::CHEAT, true);
    Manager().DailyShopPressed(index);
    Manager().DailyShopPressed(index);
    EXPECT_EQ(User().GetCoin(), 0);
    EXPECT_TRUE(slots[index].bought);
    EXPECT_EQ(missions[MissionType::SHOP_DAILY], 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Daily shop item has already been bought."));
}

TEST_F(Shop, ThePreRegistrationRewardWaitsForTheMenus) {
    const std::int64_t gems = User().GetGem();
    // A restored purchase of another product must not bring the reward, which would show in the
    // same balance.
    EventManager::Call(Events::Monetization::PurchaseRestored("another"));
    EventManager::Call(Events::Monetization::PurchaseRestored(ShopManager::PRE_REGISTRATION_PRODUCT_ID));
    // After half a second the reward is still waiting; within another second it has been paid.
    RunFor(0.5);
    EXPECT_EQ(User().GetGem(), gems);
    RunFor(1);
    EXPECT_EQ(User().GetGem(), gems + 1000);
    EXPECT_TRUE(std::ranges::count(Texts(), "Thanks for your support!"));
}

// A cloud copy replaces the whole shop, the taken packs with it; a copy from before packs were recorded has none.
TEST_F(Shop, ACloudCopyBringsItsCountersDoublesAndTakenPacks) {
    int changes = 0;
    EventManager::AddListener<Events::Game::ShopChanged>(&UserManager::Instance(), [&] { ++changes; });
    // Writing the files does not touch the running shop. The event makes it read both, and the 2
    // at the end marks gem pack 2 as already doubled.
    host.disk.Write("Saves/shop.bin", Pack(4, 1, GOOD_KEY, 7, NEXT_MIDNIGHT, 0, 0, 0, true, 1, 2));
    host.disk.Write("Saves/shop-packs.bin", Pack(0, 1, "chapter-pack-1"));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_GT(changes, 0);
    EXPECT_EQ(Manager().GetGuaranteeCounter(GOOD_KEY), 7);
    EXPECT_FALSE(Manager().IsGemExtraRewardAvailable(2));
    EXPECT_TRUE(Manager().GetShopUiData().stagePacks[0].purchased);

    // With the file gone, the reload must also forget the pack held in memory, so it can be bought
    // again.
    host.disk.Remove("Saves/shop-packs.bin");
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_FALSE(Manager().GetShopUiData().stagePacks[0].purchased);
}

} // namespace
