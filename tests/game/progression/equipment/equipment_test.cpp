/*
 * Tests what the player's equipment can do: wearing, upgrading, merging, taking pieces apart,
 * drawing new ones and listing them for the screens. Pieces are added through EquipmentManager and
 * then addressed by ids that count up from 1 in the order of adding, materials included, so
 * inserting a piece early in a test shifts the later ids. The last test plays thousands of random
 * moves and compares all holdings with a tally kept alongside, to show that no move creates or
 * destroys value.
 */
#include "game/data/events/progression_events.h"
#include "game/progression/equipment/merge_ladder.h"
#include "tests/game/progression/account_test.h"

#include <random>

namespace {

using enum EquipmentType;
using enum EquipmentQuality;
using Category = EquipmentCategory;

class Equipment : public AccountTest {
protected:
    static void Add(EquipmentType type, int count, EquipmentQuality quality = NORMAL) {
        for (int left = count; left > 0; --left) Gear().AddEquipment(type, quality);
    }

    // The id must belong to a piece that is still owned, because the result of Find is
    // dereferenced unchecked. A merge replaces its pieces by one with a new id.
    static OwnedEquipment& Piece(int id) { return *Gear().GetEquipments().Find(id); }

    static std::vector<int> IdsOf(const auto& entries) {
        std::vector<int> ids;
        for (const auto& entry : entries) {
            // Screen records are held by value and owned pieces through pointers; the choice is
            // made at compile time, so one helper reads both.
            if constexpr (requires { entry.id; })
                ids.push_back(entry.id);
            else
                ids.push_back(entry->id);
        }
        return ids;
    }
};

TEST_F(Equipment, WornPiecesGivePowerAndBetterOnesAreMarked) {
    int announcements = 0;
    EventManager::AddListener<Events::Game::EquipmentsChanged>(&Gear(), [&] { ++announcements; });
    Gear().Equip(Gear().AddEquipment(SHOTGUN, GOOD));
    Gear().Equip(Gear().AddEquipment(COSMIC_SUIT, NORMAL));
    Gear().AddUpgradeMaterial(Category::WEAPON, EPIC, 1);
    Step(2);
    // Two pieces added, two worn and a material make one announcement, as changes are gathered and
    // sent with a later frame.
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(Gear().GetAttackBase(), 20);
    EXPECT_EQ(Gear().GetHealthBase(), 2 * 10);
    EXPECT_EQ(Gear().GetEquippedQualitySum(), 15 + 1);
    EXPECT_EQ(Gear().GetEquippedMinLevel(), 0);
    EXPECT_FALSE(Gear().IsAnyBetterEquipmentAvailableForEquippedItems(true));

    Add(KNIFE, 2, BETTER);
    EXPECT_THAT(Gear().CalculateIsBetterThanEquipped(),
                ElementsAre(Pair(1, false), Pair(2, false), Pair(3, false), Pair(4, true), Pair(5, true)));
    Step();
    EXPECT_TRUE(Gear().IsAnyBetterEquipmentAvailableForEquippedItems(true));
}

TEST_F(Equipment, WhatIsNotPossibleIsLoggedAndChangesNothing) {
    Add(KNIFE, 3);
    Add(KNIFE, 1, GOOD);
    Add(COMBAT_SUIT, 1);
    Gear().AddUpgradeMaterial(Category::WEAPON, NORMAL, 1);
    Add(KNIFE, 2, LEGEND);
    Gear().Equip(1);

    // Ids 1 to 3 are plain knives, 4 is a GOOD one, 5 a suit, 6 a material, and 7 and 8 LEGEND
    // knives. The merges fail in turn for a repeated piece, too few, a different quality, a
    // different category, a material as the main piece, an unknown id and a LEGEND pair. Upgrade
    // fails for lack of a blueprint, not of coins.
    const std::function<void()> refused[] = {
        [] {
            Gear().Merge({1, 2, 2});
        },
        [] {
            Gear().Merge({1, 2});
        },
        [] {
            Gear().Merge({1, 2, 4});
        },
        [] {
            Gear().Merge({1, 2, 5});
        },
        [] {
            Gear().Merge({6, 1, 2});
        },
        [] {
            Gear().Merge({1, 2, 99});
        },
        [] {
            Gear().Merge({7, 8});
        },
        [] { Gear().Equip(6); },
        [] { Gear().Unequip(2); },
        [] { Gear().Upgrade(1); },
        [] { Gear().Recycle(1); },
        [] { Gear().Downgrade(1); },
        [] { Gear().AddBlueprint(Category::UNKNOWN, 1); },
    };
    for (const auto& attempt : refused) {
        SCOPED_TRACE(&attempt - refused);
        attempt();
        EXPECT_FALSE(TakeErrors().empty());
        EXPECT_EQ(Gear().GetEquipments().Pieces().size(), 8u);
        EXPECT_TRUE(Gear().IsEquipped(1));
        EXPECT_EQ(User().GetCoin(), 100);
    }
}

TEST_F(Equipment, AMergeKeepsTheMainPiecesTypeAndLevelAndAnyPartnersSlot) {
    Add(REVOLVER, 1);
    Add(KNIFE, 2);
    Gear().AddUpgradeMaterial(Category::WEAPON, NORMAL, 1);
    User().AddCoin(350, Place::CHEAT, true);
    Gear().AddBlueprint(Category::WEAPON, 9);
    // The three upgrades cost 100, 100 and 250 coins, which is all of the 100 owned plus 350
    // added. Coins are what stops it at level 4: only 1 + 1 + 2 of the nine blueprints are used.
    Gear().UpgradeMax(1);
    EXPECT_EQ(Piece(1).level, 4);
    Gear().Equip(2);

    // The first id is the main piece and hands on its type and level. Knife 2 is the one being
    // worn, so the result takes over its slot and the equipped weapon becomes a revolver.
    Gear().Merge({1, 4, 2});
    EXPECT_THAT(IdsOf(Gear().GetEquipments().Pieces()), ElementsAre(5, 3)) << "it takes the place that was freed last";
    EXPECT_EQ(Gear().GetEquippedWeapon(), REVOLVER);
    EXPECT_EQ(Piece(5).grade, 1);
    EXPECT_EQ(Piece(5).level, 4);
    EXPECT_EQ(User().GetCoin(), 0);
}

TEST_F(Equipment, MergeAllClimbsAsFarAsItCan) {
    Add(KNIFE, 5);
    Add(COMBAT_SUIT, 1, GOOD);
    Add(STEALTH_SUIT, 1, GOOD);
    Add(KNIFE, 2, EXCELLENT);
    // Three knives merge into piece 10, which joins the two left over to make piece 11 of grade 2.
    // With true, the EXCELLENT pair is left alone; with false it becomes piece 12, while the two
    // GOOD suits stay apart because their types differ.
    EXPECT_THAT(Gear().MergeAll(true), ElementsAre(11));
    EXPECT_EQ(Piece(11).grade, 2);
    EXPECT_THAT(Gear().MergeAll(false), ElementsAre(12)) << "a step into the next quality takes one type";
    EXPECT_FALSE(Gear().IsAnyMergePossible());
}

TEST_F(Equipment, ANewPlayersDrawsFillTheGapsFirst) {
    const auto grant = [](ItemType type, int count) {
        InventoryManager::AddItems(InventoryManager::ProcessItems({MakeItem(type, count)}), Place::CHEAT, true);
    };
    EXPECT_TRUE(
        EquipmentManager::GetEquipmentSpecial(Gear().GetNextEquipment(true, EquipmentSet::UNKNOWN, Category::SUIT)));
    grant(ItemType::EQUIPMENT, 1);
    grant(ItemType::EQUIPMENT, 1);
    EXPECT_EQ(Piece(1).type, LIGHT_SWORD);
    EXPECT_EQ(Piece(2).category, Category::SUIT);

    Gear().AddBlueprint(Category::WEAPON, 1);
    EXPECT_TRUE(Gear().GetNextBlueprints(1).Contains(Category::SUIT));

    // No category is given along with the set, so nothing fits. The draw logs an error but still
    // hands out a real type.
    EXPECT_NE(Gear().GetNextEquipment(true, EquipmentSet::COMBAT, Category::UNKNOWN), UNKNOWN);
    EXPECT_THAT(TakeErrors(), ElementsAre("Equipment not found for this reward."));
}

TEST_F(Equipment, TheScreensRecordsAreSortedAndLocked) {
    Add(KNIFE, 4);
    Add(KNIFE, 1, GOOD);
    Add(COMBAT_SUIT, 2);
    Gear().AddUpgradeMaterial(Category::HELMET, NORMAL, 2);
    Gear().AddUpgradeMaterial(Category::HELMET, GOOD, 1);
    Gear().AddBlueprint(Category::SUIT, 1);
    Gear().Upgrade(7);
    Gear().Equip(1);

    const EquipmentMenuUiData tab = Gear().GetEquipmentUiData();
    // The level comes first, so suit 7, raised to level 2, stands before the GOOD knife 5. The
    // merge list further down keeps categories together instead, with the worn knife 1 in front.
    EXPECT_THAT(IdsOf(tab.unequipped), ElementsAre(7, 5, 2, 3, 4, 6));
    EXPECT_EQ(tab.equipped.at(Category::WEAPON).GetUpdated().name, EquipmentManager::GetEquipmentName(KNIFE));
    EXPECT_EQ(tab.equipped.at(Category::SUIT).itemType, EquipmentUiItemType::SLOT);
    EXPECT_EQ(tab.upgradeMaterials.at(1).upgradeMaterialCount, 2);
    EXPECT_THAT(tab.blueprints, IsEmpty());

    EXPECT_THAT(IdsOf(Gear().GetMergeUiData({}).options), ElementsAre(1, 2, 3, 4, 5, 7, 6, 10, 8, 9));
    const EquipmentMergeMenuUiData merge = Gear().GetMergeUiData({3, 1, 2});
    EXPECT_THAT(IdsOf(merge.selections), ElementsAre(3, 1, 2));
    ASSERT_THAT(IdsOf(merge.options), ElementsAre(1, 2, 3, 4, 5));
    // Knife 4 would fit, but all three places are taken; knife 5 could not join in any case, being
    // of another quality.
    EXPECT_TRUE(merge.options[3].isMergeSelectionLocked);
    EXPECT_TRUE(merge.options[4].isMergeLocked);
    EXPECT_EQ(merge.slots.size(), 3u);
    EXPECT_EQ(merge.slots[0].name, "Knife") << "as the table names it, untranslated";
    EXPECT_EQ(merge.slots[0].type, KNIFE);
    EXPECT_EQ(merge.next->functionValue, 11);
}

// Everything that the player has, with each piece counted as what went into it.
struct Wealth {
    std::int64_t coins = 0;
    std::map<Category, int> blueprints;
    std::map<Category, int> plainPieces;

    bool operator==(const Wealth&) const = default;
};

Wealth CountWealth() {
    const EquipmentManager& gear = EquipmentManager::Instance();
    Wealth wealth{UserManager::Instance().GetCoin()};
    for (const Category category : EquipmentManager::REAL_CATEGORIES) {
        wealth.blueprints[category] = gear.GetBlueprint(category);
        // Writes the zero on purpose: maps are equal only if they have the same keys, so a
        // category without pieces must still have an entry.
        wealth.plainPieces[category] = 0;
    }
    for (const auto& piece : gear.GetEquipments().Pieces()) {
        wealth.plainPieces[piece->category] += MergeLadder::Value(MergeLadder::StepOf(*piece));
        // Adds back what the levels cost. A piece at level 4 counts levels 1, 2 and 3, which is
        // 100 + 100 + 250 = 450 coins and 1 + 1 + 2 = 4 blueprints; these prices must match the
        // tables in use.
        for (int level = 1; level < piece->level; ++level) {
            wealth.coins += level <= 2 ? 100 : 250;
            wealth.blueprints[piece->category] += level <= 2 ? 1 : 2;
        }
    }
    return wealth;
}

TEST_F(Equipment, ALongRandomHistoryNeitherMakesNorLosesAnything) {
    // A fixed seed makes every run play the same moves, so a failing turn can be reached again.
    std::mt19937 random(1);
    const auto pick = [&](const auto& list) { return list[random() % std::size(list)]; };
    Wealth expected = CountWealth();
    std::map<std::string, int> done;

    const auto grant = [&] {
        const auto piece = std::make_shared<EquipmentItem>(NORMAL, pick(std::array{KNIFE, REVOLVER, COMBAT_SUIT}));
        InventoryManager::Give(
            {piece, MakeItem(ItemType::COIN, 300), std::make_shared<BlueprintItem>(piece->equipmentCategory, 2)},
            Place::CHAPTER_CHEST, random() % 2);
        expected.coins += 300;
        expected.blueprints[piece->equipmentCategory] += 2;
        ++expected.plainPieces[piece->equipmentCategory];
    };
    const auto mergeOne = [&] {
        EquipmentManager::Ids group = pick(Gear().GetPossibleMergeEquipments(false, false));
        // A group may list more candidates than one merge takes, so it is cut to the number that
        // its first piece calls for.
        group.resize(MergeLadder::Partners(MergeLadder::StepOf(Piece(group[0]))).GetMergeCount());
        Gear().Merge(group);
    };

    Add(KNIFE, 1);
    ++expected.plainPieces[Category::WEAPON];
    for (int turn = 0; turn < 4000; ++turn) {
        // A copy, because the chosen move may remove the piece. The list is never empty, thanks to
        // the knife added before the loop.
        const OwnedEquipment piece = *pick(Gear().GetEquipments().Pieces());
        const int id = piece.id;
        const bool isPiece = piece.type != UNKNOWN;
        const struct {
            const char* name;
            bool isPossible;
            std::function<void()> make;
        } moves[] = {
            {"grant", true, grant},
            {"upgrade", isPiece && Gear().IsUpgradePossible(id), [&] { Gear().Upgrade(id); }},
            {"upgrade to max", isPiece, [&] { Gear().UpgradeMax(id); }},
            {"equip", isPiece && !Gear().IsEquipped(id), [&] { Gear().Equip(id); }},
            {"level down", Gear().IsRecyclePossible(id), [&] { Gear().Recycle(id); }},
            {"downgrade", Gear().IsDowngradePossible(id), [&] { Gear().Downgrade(id); }},
            {"merge", Gear().IsAnyMergePossible(), mergeOne},
            {"merge all", turn % 5 == 0, [] { Gear().MergeAll(false); }},
            {"restart", turn % 25 == 0, [&] { Relaunch(); }},
        };
        const auto move = pick(moves);
        if (!move.isPossible) continue;
        move.make();
        ++done[move.name];

        // The reward screen often stays open through the next moves.
        if (random() % 3 != 0) continue;
        // Rewards enter the tally as soon as they are given but may still be waiting behind the
        // reward screen, so they are paid out before comparing.
        InventoryManager::GrantPendingRewards(RewardScreen::REWARD);
        ASSERT_TRUE(CountWealth() == expected) << "turn " << turn << ", " << move.name;
    }
    EXPECT_EQ(done.size(), 9u) << "every kind of move was made";
}

} // namespace
