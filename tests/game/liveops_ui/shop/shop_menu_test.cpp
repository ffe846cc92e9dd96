/*
 * Checks the shop page on the running menus: where the coin and gem counters lead, how far the
 * page scrolls, which title shines, and whether badges and prices keep to their bounds. Apart from
 * the test of the banner colours, the tests unlock the shop with ChapterManager::CheatTry, open
 * it, wait and then measure. Scroll positions and delays are part of what is tested, so a change
 * to the page's length or timing shows up here. A second fixture loads longer lists of packs and
 * compares the cards with ShopConfig.
 */
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shine.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "game/data/liveops/shop_config.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/liveops_ui/rewards/insufficient_resources_menu.h"
#include "game/liveops_ui/shop/shop_daily_shop_button.h"
#include "game/liveops_ui/shop/shop_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/main/main_menu_top_bar.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "tests/support/screen_test.h"

namespace {

using Section = ShopMenu::Section;

Rect WorldRect(const SceneObject& object) {
    // Corners 0 and 2 are the ends of a diagonal and serve as min and max, which holds as long as
    // the object is not turned or mirrored.
    const std::array<Vec3, 4> corners = object.Get<RectTransform>().GetWorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2])};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    // Shared edges count as inside: an inner span of 0 to 10 fits an outer one of 0 to 10, but 0
    // to 10.5 does not.
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

class ShopMenuTest : public ScreenTest {
protected:
    ShopMenuTest() : ScreenTest({"shop"}) { GoTo(AppState::UI); }

    static ShopMenu& Page() { return ShopMenu::Instance(); }
    // Larger values lie higher on the page: the coins are reached at 0 and the gems, which stand
    // above them, at 0.1.
    static float ScrolledTo() { return Page().Object().Get<ScrollView>("Scroll View").GetVerticalPosition(); }
    static bool Shines(std::string_view title) {
        return Page()
            .Object()
            .Child("Scroll View/Viewport/Content")
            .Child(title)
            .Get<Shine>("Base")
            .GetProgress()
            .has_value();
    }
};

TEST_F(ShopMenuTest, TheCountersOpenTheShopAtTheirPacksOnceItIsUnlocked) {
    MainMenuTopBar::Instance().OnCoinPressed();
    RunFor(0.3);
    EXPECT_EQ(std::ranges::count(Texts(), "Survive 6m in Ch.1 to unlock Shop!"), 1);
    EXPECT_EQ(MainMenu::Instance().GetState(), MainMenu::State::BATTLE);

    ChapterManager::Instance().CheatTry(1);
    RunFor(1);
    MainMenuTopBar::Instance().OnCoinPressed();
    // At 0.4 s the scroll has arrived but the shine, due half a second after the press, has not
    // begun; 0.2 s later it has.
    RunFor(0.4);
    EXPECT_EQ(MainMenu::Instance().GetState(), MainMenu::State::SHOP);
    EXPECT_FLOAT_EQ(ScrolledTo(), 0);
    EXPECT_FALSE(Shines("CoinsTitle")) << "half a second after the press";
    RunFor(0.2);
    EXPECT_TRUE(Shines("CoinsTitle"));

    MainMenuTopBar::Instance().OnGemPressed();
    RunFor(0.2);
    ShopManager::Instance().CoinFreePressed(true); // a change cancels the pending shine
    // This makes 0.7 s since the press, by which an uncancelled shine would have begun. The scroll
    // is not cancelled and still ends at the gems.
    RunFor(0.5);
    EXPECT_FALSE(Shines("GemsTitle"));
    EXPECT_FLOAT_EQ(ScrolledTo(), 0.1f);

    // A shortfall of coins leads to the coin packs.
    UiManager::Instance().ShowInsufficientResourcesMenu(ItemType::COIN, UserManager::Instance().GetCoin() + 1);
    AwaitScreen<InsufficientResourcesMenu>();
    TapOn("InsufficientResourcesMenu/Panel/Button");
    RunFor(0.4);
    EXPECT_FALSE(IsOpen<InsufficientResourcesMenu>());
    EXPECT_EQ(MainMenu::Instance().GetState(), MainMenu::State::SHOP);
    EXPECT_FLOAT_EQ(ScrolledTo(), 0);
}

TEST_F(ShopMenuTest, TheCratesLieHigherWithoutTheDailyShop) {
    ChapterManager::Instance().CheatTry(1);
    RunFor(1);
    MainMenu::Instance().OnShopPressed();
    RunFor(0.5);
    EXPECT_FALSE(Page().Object().Child("Scroll View/Viewport/Content/DailyShop").IsActiveSelf());
    Page().GoTo(Section::SUPPLY_CRATES, false);
    RunFor(0.4);
    // The position depends on what else the page holds, so 0.6 belongs to the layout without the
    // daily shop, which the check above confirms.
    EXPECT_FLOAT_EQ(ScrolledTo(), 0.6f);
    EXPECT_FALSE(Shines("ChestsTitle"));
}

// The crates' cards lie side by side, and the later one covers whatever reaches into the gap.
TEST_F(ShopMenuTest, TheCratesKeepTheirBadgesAndPricesWithinTheirCardsAndButtons) {
    ChapterManager::Instance().CheatTry(1);
    RunFor(1);
    MainMenu::Instance().OnShopPressed();
    RunFor(0.5);
    const SceneObject& content = Page().Object().Child("Scroll View/Viewport/Content");
    for (const char* crate : {"RegularChest", "EliteChest"}) {
        const SceneObject& card = content.Child("SupplyCrates").Child(crate);
        EXPECT_TRUE(Encloses(WorldRect(card), WorldRect(card.Child("TopStroke/BottomButtons/KeyButton/Notification"))))
            << crate;
    }
    for (const char* button : {"GemButton1", "GemButton10"}) {
        const SceneObject& base =
            content.Child("SpecialSuppliesPanel/TopStroke/BottomButtons").Child(button).Child("Base");
        // Joins the lower left corner of the count to the upper right corner of the text, so a row
        // that is too wide at either end leaves the button's rectangle.
        const Rect row(WorldRect(base.Child("Contents2/Count")).min, WorldRect(base.Child("Contents2/Text")).max);
        EXPECT_TRUE(Encloses(WorldRect(base), row)) << button;
    }
}

TEST_F(ShopMenuTest, DiscountBannersTakeThreeColoursAt40And70Percent) {
    const ShopDailyShopButton& slot = Template::Get("ShopDailySlot").Prototype().Get<ShopDailyShopButton>();
    const auto colour = [&](int discount) { return slot.DiscountColor(discount); };
    EXPECT_EQ(colour(1), colour(39));
    EXPECT_EQ(colour(40), colour(69));
    EXPECT_EQ(colour(70), colour(100));
    EXPECT_NE(colour(39), colour(40));
    EXPECT_NE(colour(69), colour(70));
    // Needed besides the two checks above: neighbouring bands that differ could still leave the
    // first and third with the same colour.
    EXPECT_NE(colour(1), colour(100));
}

// Packs joined to the shipped ones get cards of their own, in order and with their art, and the page grows to hold
// them.
class JoinedPacks : public ScreenTest {
protected:
    JoinedPacks() : ScreenTest({"shop-more"}) { GoTo(AppState::UI); }
};

TEST_F(JoinedPacks, TheShopMakesACardForEachConfiguredPack) {
    ChapterManager::Instance().CheatTry(1);
    RunFor(1);
    MainMenu::Instance().OnShopPressed();
    RunFor(0.5);
    const ShopConfig& config = ShopConfig::Get();
    // These two confirm that the joined packs are loaded and stand last; with the shipped lists
    // alone, the card checks could pass without touching them.
    ASSERT_EQ(config.gems.back().productId, "velmora.gems.7");
    ASSERT_EQ(config.coins.back().valueHours, 48);
    const SceneObject& content = ShopMenu::Instance().Object().Child("Scroll View/Viewport/Content");
    const auto expectCards = [&](const char* section, const char* name, const auto& packs) {
        const SceneObject& cards = content.Child(section);
        // An ASSERT inside a lambda leaves just the lambda, so a wrong count of gems still lets
        // the coins be checked.
        ASSERT_EQ(cards.ChildCount(), std::ssize(packs)) << section;
        for (int index = 0; index < cards.ChildCount(); ++index) {
            // Names count from 1 while the children count from 0: child 0 is Gem1, and the last
            // card's number equals the number of packs.
            EXPECT_EQ(cards.Child(index).Name(), Format("{0}{1}", name, index + 1));
            EXPECT_EQ(cards.Child(index).Get<Image>("TopStroke/Icon").GetIcon(), packs[index].icon);
        }
    };
    expectCards("Gems", "Gem", config.gems);
    expectCards("Coins", "Coin", config.coins);
    const std::string joined = Format("Gems/Gem{0}", config.gems.size());
    EXPECT_GT(WorldRect(content.Child(joined)).min.y, WorldRect(content.Child("CoinsTitle")).max.y)
        << "the last row of gems lies above the coins";
    EXPECT_EQ(content.Get<Text>(joined + "/TopStroke/TitleBox/Title").GetText(), "30K");
}

} // namespace
