/*
 * Checks the local store: how it writes prices, that it sells what the shop, the funds and the
 * battle pass offer, and how a purchase ends. A purchase opens a sheet and is answered through a
 * callback when the player buys, cancels or presses the back key. One that is refused, because a
 * sheet is already open or the product is not listed, is answered with false.
 */
#include "game/data/liveops/battle_pass_config.h"
#include "game/data/liveops/card_fund_config.h"
#include "game/data/liveops/growth_fund_config.h"
#include "game/data/liveops/shop_config.h"
#include "host/local_services/store/local_store.h"
#include "host/local_services/store/purchase_sheet.h"
#include "tests/support/screen_test.h"

namespace {

using testing::ElementsAre;

class Store : public ScreenTest {
protected:
    Store() { GoTo(AppState::UI); }

    // What the store said of each purchase, in order.
    void Buy(const std::string& productId) {
        // The answer can come long after this call, when the sheet is closed, so the callback
        // keeps it in the fixture. The short run that follows gives the sheet time to show.
        host.services.Store().Purchase(productId, [this](bool bought) { answers.push_back(bought); });
        RunFor(0.6);
    }

    std::vector<bool> answers;
};

TEST(StorePrices, ReadAsAStoreWritesThem) {
    // Prices are in cents, and both digits after the point are kept: 1205 is 12 dollars and 05
    // cents.
    EXPECT_EQ(LocalStore::FormatPrice(99), "$0.99");
    EXPECT_EQ(LocalStore::FormatPrice(100), "$1.00");
    EXPECT_EQ(LocalStore::FormatPrice(1205), "$12.05");
    EXPECT_EQ(LocalStore::FormatPrice(9999), "$99.99");
}

// A product that an offer names but the store does not sell could never be bought.
TEST_F(Store, SellsEveryProductThatAnOfferNames) {
    std::vector<std::string> products;
    for (const ShopConfig::Gem& gem : ShopConfig::Get().gems) products.push_back(gem.productId);
    for (const ShopConfig::StagePack& pack : ShopConfig::Get().stagePacks) products.push_back(pack.productId);
    for (const CardFundConfig::Card& card : CardFundConfig::Get().cards) products.push_back(card.productId);
    for (const GrowthFundConfig::Pack& pack : GrowthFundConfig::Get().packs)
        if (pack.type != GrowthFundType::FREE) products.push_back(pack.productId);
    const BattlePassConfig& pass = BattlePassConfig::Get();
    products.insert(products.end(), {pass.basicProductId, pass.premiumProductId, pass.upgradeToPremiumProductId});
    // For a product it does not list, the store gives an empty price, which fails the check for
    // "$".
    for (const std::string& product : products)
        EXPECT_THAT(host.services.Store().Price(product), testing::StartsWith("$")) << product;
}

TEST_F(Store, AnswersBuyCancelAndTheBackKeyOnceEach) {
    Buy("velmora.gems.6");
    EXPECT_TRUE(PurchaseSheet::IsShowing());
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Vault of Gems (14,000)", "$99.99", "Buy", "Cancel"}));
    // The first sheet is still open and unanswered, so this purchase is refused at once and its
    // false comes first in the list.
    Buy("velmora.gems.1");
    EXPECT_THAT(answers, ElementsAre(false)) << "one sheet at a time";
    TapOn("PurchaseSheet/Sheet/Buy");
    RunFor(0.2);
    EXPECT_FALSE(PurchaseSheet::IsShowing());

    Buy("velmora.gems.6");
    TapOn("PurchaseSheet/Sheet/Cancel");
    RunFor(0.2);
    Buy("velmora.gems.6");
    Press(Key::ESCAPE);
    RunFor(0.2);
    EXPECT_FALSE(PurchaseSheet::IsShowing());
    // In order: the refused gems.1, the bought gems.6, then the two that were closed by Cancel and
    // by Escape.
    EXPECT_THAT(answers, ElementsAre(false, true, false, false));
    EXPECT_THAT(host.services.Journal().Lines(),
                testing::IsSupersetOf({"purchase velmora.gems.1 refused", "purchase velmora.gems.6 bought",
                                       "purchase velmora.gems.6 cancelled"}));
}

TEST_F(Store, NeverSellsWhatItDoesNotList) {
    Buy("velmora.gems.99");
    EXPECT_FALSE(PurchaseSheet::IsShowing());
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(host.services.Store().Price("velmora.gems.99"), "");
}

} // namespace
