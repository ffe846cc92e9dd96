/*
 * Checks which skills a run owns, offers and keeps, by driving the skill manager directly and
 * reading back its cards, levels and damage shares. Skills taken through upgrades change what the
 * next draw may offer, so most tests first bring the hero to a chosen state and then look at the
 * cards. Separate fixtures cover an ordinary run, the very first run with its scripted offers, and
 * a setup with lopsided draws in which the slots fill up early.
 */
#include "framework/core/save/game_save.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/skills/skill_levels.h"
#include "game/skills/skill_manager.h"
#include "tests/support/run_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum WeaponType;
using enum BoosterType;

// Keeps the order and the repeats of the cards, as some tests compare the exact sequence and
// others count how often an id occurs.
std::vector<std::string> IdsOf(const std::vector<SkillUiItem>& cards) {
    std::vector<std::string> ids;
    for (const SkillUiItem& card : cards) ids.push_back(card.id);
    return ids;
}

class Skills : public RunTest {
protected:
    using RunTest::RunTest;

    static SkillManager& Manager() { return SkillManager::Instance(); }
    // Stops the given number of levels short of the maximum: with a maximum of 5, less = 2 gives
    // level 3.
    static void Max(auto type, int less = 0) { Manager().UpgradeTo(type, GetMaxLevel(type) - less); }

    // Launches again, into a saved run with these skills.
    void Resume(SavedRun run) {
        // These three fields are overwritten whatever the caller set, so a test describes only
        // skills. The save is written after leaving the current run and before the relaunch that
        // reads it.
        run.isValid = true;
        run.xpLevel = 1;
        run.playerHealth = 1;
        GoTo(AppState::UI);
        GameSave save = GameSave::ForWriting(InGameSaveManager::SAVE_FILE_VERSION);
        run.Write(save);
        save.Save(InGameSaveManager::SAVE_FILE_NAME);
        Relaunch();
    }
};

TEST_F(Skills, BoostersReachOwnedAndLaterWeaponsAndEndWithTheRun) {
    const float plain = Manager().GetWeapon(KNIFE)->Damage();
    const auto& firstRow = RowOf(KNIFE).levels[0].items;
    EXPECT_FLOAT_EQ(plain, firstRow.front().value * float(GameManager::Instance().GetPlayerAttack()));

    Manager().SetUpgrade("BOOSTER#WEAPON_DAMAGE");
    // The row holds a percentage: a value of 10 would make the factor 1.1.
    const float bonus = 1 + RowOf(WEAPON_DAMAGE).levels[0].items[0].value / 100;
    EXPECT_FLOAT_EQ(Manager().GetWeapon(KNIFE)->Damage(), plain * bonus);
    Manager().SetUpgrade("WEAPON#ROCKET");
    const float boostedRocket = Manager().GetWeapon(ROCKET)->Damage();

    // The new run has no booster, so a fresh rocket is weaker by exactly the bonus. The level of 2
    // is the starting knife plus the rocket, one level each.
    StartRun();
    Manager().SetUpgrade("WEAPON#ROCKET");
    EXPECT_FLOAT_EQ(Manager().GetWeapon(ROCKET)->Damage() * bonus, boostedRocket);
    EXPECT_EQ(Manager().GetLevel(), 2);
}

TEST_F(Skills, FillersActEachTimeAndAreNeverOwned) {
    PlayerController& hero = PlayerController::Instance();
    // Starting from 1 leaves room for two heals. With a maximum of 100 and a row value of 20, the
    // hero would end at 1 + 40 = 41.
    hero.SetHealth(1);
    Manager().CheatSkill(HEALTH, 2);
    Manager().CheatSkill(COIN, 2);
    EXPECT_FLOAT_EQ(hero.Health(), 1 + hero.MaxHealth() * 2 * RowOf(HEALTH).levels[0].items[0].value / 100);
    EXPECT_EQ(GameManager::Instance().GetCoin(), 2 * int(RowOf(COIN).levels[0].items[0].value));
    EXPECT_TRUE(Manager().Boosters().empty());
}

TEST_F(Skills, EvolvingReplacesTheBaseAndKeepsItsDamageAndItsPlaceAsMainWeapon) {
    // Asking for far more levels than exist stops at the last plain level and does not spill over
    // into the evolution.
    Manager().CheatSkill(KNIFE, 99);
    EXPECT_EQ(Manager().GetLevel(), GetMaxLevel(KNIFE));
    Manager().UpgradeTo(ROCKET, 1);
    // With no damage dealt at all the share is 0, not the result of dividing by zero.
    EXPECT_EQ(Manager().GetTotalDamagesDeliveredByWeapons().At(KNIFE), 0);
    Manager().GetWeaponController(KNIFE)->AddDamage(30);
    Manager().GetWeaponController(ROCKET)->AddDamage(10);

    // One level past the maximum means the evolution. It joins the list behind the rocket, counts
    // as level 1 (1 + 1 = 2), and its damage is still reported under the base weapon: 30 of 40 is
    // 0.75.
    Manager().UpgradeTo(KNIFE, GetMaxLevel(KNIFE) + 1);
    EXPECT_THAT(IdsOf(Manager().GetWeaponsUiData()), ElementsAre("WEAPON#ROCKET", "WEAPON#EVO_KNIFE"));
    EXPECT_EQ(Manager().GetMainWeapon(), EVO_KNIFE);
    EXPECT_EQ(Manager().GetLevel(), 2);
    EXPECT_EQ(Manager().GetTotalDamagesDeliveredByWeapons().At(KNIFE), 0.75f);
}

TEST_F(Skills, ASavedRunIsMendedAsItIsResumed) {
    SavedRun run;
    // The rocket's level is cut to its maximum, the unknown type is dropped, and the evolved knife
    // is raised to level 1 with its NaN damage counted as 0. The plain knife goes because its
    // evolution is owned, and its damage goes with it, so the rocket's share is 40 / 40 = 1.
    run.weapons = {{ROCKET, 2000000000, 40}, {WeaponType(77), 1, 1}, {EVO_KNIFE, -3, NAN}, {KNIFE, 2, 1}};
    // Only the speed booster survives, adding 2 to the level sum. The filler is not granted on
    // loading either, so the coins stay at 0.
    run.boosters = {{BoosterType(-1), 1}, {COIN, 5}, {PLAYER_SPEED, 2}};
    Resume(run);
    EXPECT_THAT(IdsOf(Manager().GetWeaponsUiData()), ElementsAre("WEAPON#ROCKET", "WEAPON#EVO_KNIFE"));
    EXPECT_EQ(Manager().GetLevel(), GetMaxLevel(ROCKET) + 1 + 2);
    EXPECT_EQ(Manager().GetMainWeapon(), EVO_KNIFE);
    EXPECT_EQ(Manager().GetTotalDamagesDeliveredByWeapons().At(ROCKET), 1);
    EXPECT_EQ(GameManager::Instance().GetCoin(), 0);

    // A run saved without any weapon still gives the hero the knife.
    Resume({});
    EXPECT_THAT(IdsOf(Manager().GetWeaponsUiData()), ElementsAre("WEAPON#KNIFE"));
}

TEST_F(Skills, CardsCountRepeatsAndShowWhatABoosterEvolves) {
    const BoosterType key = SkillConfig::Get().GetBoosterRequiredForEvo(KNIFE);
    const std::string id = SkillManager::GetUpgradeIdByType(key);
    // Each card shows the level it would lead to, counting earlier cards of the same list: the
    // booster reads 1 and then 2, the knife already owned at 1 reads 2, and a filler has no level
    // and reads 0.
    const std::vector<SkillUiItem> cards = Manager().GetUpgradeItems({id, "WEAPON#KNIFE", id, "BOOSTER#COIN"}, false);
    EXPECT_THAT((std::vector{cards[0].level, cards[1].level, cards[2].level, cards[3].level}), ElementsAre(1, 2, 2, 0));

    // Tells three cases apart: no hint at all (nullopt), a hint for a weapon not yet owned (false)
    // and one for an owned weapon (true). Hints carry no weapon type here, so they are matched by
    // their skill bar icon.
    const auto hintFor = [](WeaponType weapon) -> std::optional<bool> {
        const BoosterType booster = SkillConfig::Get().GetBoosterRequiredForEvo(weapon);
        for (const auto& hint : Manager().GetUpgradeItem(booster, 1).evoItems) {
            if (hint.icons.skillBar == RowOf(weapon).icons.skillBar) return hint.isReady;
        }
        return std::nullopt;
    };
    EXPECT_EQ(hintFor(KNIFE), true);
    EXPECT_EQ(hintFor(ROCKET), false);
    EXPECT_EQ(hintFor(SHOTGUN), std::nullopt) << "a main weapon that the hero does not carry";
}

TEST_F(Skills, EveryEvolutionCanBeReachedThroughCardsAndThroughAChest) {
    const auto takeWhenOffered = [](auto type) {
        const std::string id = SkillManager::GetUpgradeIdByType(type);
        // Offers are random, so it keeps drawing until the id turns up; the limit turns an
        // unreachable skill into a failure instead of an endless loop.
        for (int draw = 0; draw < 1000; ++draw) {
            if (std::ranges::count(IdsOf(Manager().GetUpgrades()), id) > 0) return Manager().SetUpgrade(id);
        }
        ADD_FAILURE() << id << " is never offered";
    };
    const SkillConfig& config = SkillConfig::Get();
    // Each weapon evolves, or is the evolution of one.
    for (const WeaponType type : EnumValues<WeaponType>()) {
        const auto inPair = [&](const SkillConfig::Evo& evo) { return evo.weapon == type || evo.evoWeapon == type; };
        EXPECT_EQ(std::ranges::count_if(config.evos, inPair), 1) << EnumName(type) << " is in no evolution, or in two";
    }
    for (const SkillConfig::Evo& evo : config.evos) {
        SCOPED_TRACE(EnumName(evo.weapon));
        // A main weapon comes with its piece of equipment.
        const SkillConfig::Weapon& row = RowOf(evo.weapon);
        EquipmentManager& gear = EquipmentManager::Instance();
        // Equipping comes before the run starts, because the run takes its main weapon from the
        // gear.
        if (row.isMainWeapon) gear.Equip(gear.AddEquipment(row.mainWeaponEquipmentType, EquipmentQuality::NORMAL));
        StartRun();
        if (row.isMainWeapon)
            EXPECT_EQ(Manager().GetMainWeapon(), evo.weapon);
        else
            takeWhenOffered(evo.weapon);
        // The weapon already has level 1, so a maximum of 5 would need four more cards.
        for (int level = 1; level < GetMaxLevel(evo.weapon); ++level) takeWhenOffered(evo.weapon);

        const std::string id = SkillManager::GetUpgradeIdByType(evo.evoWeapon);
        // A weapon at full level is not enough: the chest may not even list the evolution until
        // the booster is owned, and one level of the booster then suffices for the chest to pick
        // it.
        EXPECT_THAT(IdsOf(Manager().GetChestUpgrades().options), testing::Not(Contains(id)));
        takeWhenOffered(evo.booster);
        EXPECT_THAT(IdsOf(Manager().GetChestUpgrades().chosens), Contains(id));
        takeWhenOffered(evo.evoWeapon);
        EXPECT_FALSE(Manager().GetWeapon(evo.weapon));
        // The evolution takes over as main weapon exactly when its base was one, although its own
        // row is not marked as a main weapon.
        EXPECT_EQ(Manager().GetMainWeapon() == evo.evoWeapon, row.isMainWeapon);
        EXPECT_FALSE(RowOf(evo.evoWeapon).isMainWeapon);
    }
}

// Starts from the plain game fixture and enters the run itself, so that the tutorial's offers
// apply.
class FirstRun : public GameTest {};

TEST_F(FirstRun, OffersTheTutorialsRowForTheSumOfSkillLevels) {
    GameStateManager::Instance().Transition(AppState::GAME);
    AwaitGameScene();
    SkillManager& skills = SkillManager::Instance();
    ASSERT_FALSE(SkillConfig::Get().tutorialUpgrades.empty());
    for (const SkillConfig::Upgrade& row : SkillConfig::Get().tutorialUpgrades) {
        std::vector<std::string> ids;
        for (const auto& item : row.items) {
            ids.push_back(item.skillType == SkillType::WEAPON ? SkillManager::GetUpgradeIdByType(item.weaponType)
                                                              : SkillManager::GetUpgradeIdByType(item.boosterType));
        }
        EXPECT_EQ(IdsOf(skills.GetUpgrades()), ids);
        // Taking one card raises the level sum by one, which moves the next draw on to the
        // following row. The cards must match each row in order, too.
        skills.SetUpgrade(ids.back());
    }
}

class Draws : public Skills {
protected:
    // The name goes to the run fixture, and the tests below rely on the draw weights and slot
    // limits that come with it.
    Draws() : Skills({"lopsided-draws"}) {}
};

TEST_F(Draws, TheRatioDecidesBetweenTheKindsAndNoMainWeaponIsOfferedAsNew) {
    for (int draw = 0; draw < 100; ++draw) {
        for (const SkillUiItem& card : Manager().GetUpgrades()) {
            ASSERT_EQ(card.skillType, SkillType::WEAPON);
            EXPECT_FALSE(card.isEvo);
            // Holds in both directions: the knife the hero carries is the one main weapon that may
            // appear, as a further level and not as a new weapon.
            EXPECT_EQ(RowOf(card.weaponType).isMainWeapon, card.weaponType == KNIFE);
        }
    }
}

TEST_F(Draws, FullSlotsLeaveOwnedSkillsThenEvolutionsAndAtLastTheFillers) {
    const SkillConfig& config = SkillConfig::Get();
    const BoosterType first = config.GetBoosterRequiredForEvo(KNIFE);
    const BoosterType second = config.GetBoosterRequiredForEvo(ROCKET);
    // Leaves three things to offer: the knife's last level, the first booster's last level, and
    // the rocket's evolution, whose weapon and booster are both complete. The maxed booster itself
    // yields no card.
    Max(KNIFE, 1);
    Max(ROCKET);
    Max(first, 1);
    Max(second);
    // The booster weighs nothing, and is drawn all the same.
    EXPECT_THAT(IdsOf(Manager().GetUpgrades()),
                UnorderedElementsAre("WEAPON#KNIFE", "WEAPON#EVO_ROCKET", SkillManager::GetUpgradeIdByType(first)));

    Max(first);
    Max(EVO_KNIFE);
    Max(EVO_ROCKET);
    // With nothing left to upgrade, two fillers come in a fixed order and the hand has two cards.
    // Lifting the slot limit brings new skills back and the hand returns to three.
    EXPECT_THAT(IdsOf(Manager().GetUpgrades()), ElementsAre("BOOSTER#HEALTH", "BOOSTER#COIN"));
    Manager().CheatUnlimitedSkillCount();
    EXPECT_EQ(Manager().GetUpgrades().size(), 3U);
}

TEST_F(Draws, AChestGrantsOnlyRemainingLevelsAndFillsUpWithFillers) {
    // Two knife levels remain for three picks, so the chest holds the knife twice and one filler.
    // Drawing a chest applies nothing, which is why all 20 draws see the same two levels.
    Max(KNIFE, 2);
    for (int draw = 0; draw < 20; ++draw) {
        const ChestUiData chest = Manager().GetChestUpgrades();
        ASSERT_EQ(chest.chosens.size(), 3U);
        EXPECT_EQ(std::ranges::count(IdsOf(chest.chosens), "WEAPON#KNIFE"), 2);
        EXPECT_EQ(std::ranges::count(chest.chosens, true, &SkillUiItem::isDefaultBooster), 1);
        EXPECT_THAT(chest.coin, testing::AnyOf(20, 30));
    }
}

} // namespace
