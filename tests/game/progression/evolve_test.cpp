/*
 * Buys evolve nodes on a test account and checks that coins, account level and node order each
 * limit a purchase, and that bought nodes reach the hero's stats.
 */
#include "engine/core/format.h"
#include "game/run/flow/game_manager.h"
#include "tests/game/progression/account_test.h"

namespace {

TEST_F(AccountTest, EvolveNodesAreSoldInOrderAsTheLevelOpensThem) {
    User().AddCoin(1000, Place::CHEAT, true);
    // The account starts with 100 coins, so it now has 1100. Three nodes cost 20 each; the fourth
    // tap meets the level lock and takes nothing.
    for (int tap = 0; tap < 4; ++tap) Evolve().EvolveRegular();
    EXPECT_THAT(TakeErrors(), ElementsAre("Evolve level is locked."));
    EXPECT_EQ(User().GetCoin(), 1100 - 3 * 20);

    User().AddXp(100);
    Evolve().EvolveRegular();
    Evolve().EvolveRegular();
    EXPECT_EQ(GameManager::Instance().GetPlayerAttack(), 100 + 10 + 15);
    EXPECT_EQ(Evolve().GetMedkitBase(), 5);

    std::vector<std::string> nodes;
    for (const EvolveRowUiData& row : Evolve().GetEvolveUiData().rows)
        for (const EvolveRegularUiData& node : row.regulars)
            nodes.push_back(Format("{0} {1}{2}{3}{4}", node.effectPrefix, node.amount, node.purchased ? " bought" : "",
                                   node.unlocked ? " open" : "", node.purchasable ? " next" : ""));
    EXPECT_THAT(nodes, ElementsAre("ATK 10 bought", "HP 500 bought", "Armor 1 bought", "Heal 5 bought", "ATK 15 bought",
                                   "HP 500 open next", "Armor 1", "ATK 20", "HP 500"));

    // Leaves 49 coins, too few for the sixth node although it is open, so the level stays at 5.
    User().ConsumeCoin(User().GetCoin() - 49, Place::CHEAT);
    Evolve().EvolveRegular();
    EXPECT_EQ(Evolve().GetEvolveRegularLevel(), 5);
}

} // namespace
