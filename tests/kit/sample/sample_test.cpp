#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/data_error.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/common_ui/bonus_win_menu.h"
#include "framework/common_ui/built_in_shop_menu.h"
#include "framework/common_ui/common_ui_events.h"
#include "framework/common_ui/rate_offer.h"
#include "framework/common_ui/settings_menu.h"
#include "framework/common_ui/start_menu.h"
#include "framework/common_ui/start_overlay.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "host/headless/simulation.h"
#include "host/headless/temporary_folder.h"
#include "kit/sample/sample_ui_manager.h"
#include "kit/sample/sample_wallet.h"
#include "tests/support/journal.h"

using namespace testing;

namespace {

// The sample on a fresh profile, with a test's own files laid over its data.
class SampleTest : public Test {
protected:
    using Files = std::map<std::string, std::string>; // path below the data folder -> contents

    ~SampleTest() override {
        if (sample) {
            EXPECT_THAT(Errors(), IsEmpty());
        }
    }

    // Runs until the game scene shows. What stops the load is in `refusal`.
    void Launch(const Files& files = {}) {
        for (const auto& [path, text] : files) {
            const std::filesystem::path file = std::filesystem::path(overlay.Path()) / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
        sample = std::make_unique<Simulation>(
            HeadlessOptions{.overlays = {ProjectFolder() + "/kit/data", overlay.Path()}, .echoLog = false});
        try {
            sample->Launch();
            sample->RunUntil(
                [] {
                    return Scene::Current().Name() == "GameScene" &&
                           !SceneTransitionManager::Instance().IsOverlayShowing();
                },
                10);
        } catch (const DataError& error) {
            refusal = error.what();
        }
    }

    std::vector<std::string> Errors() {
        std::vector<std::string> texts;
        for (const auto& entry : std::exchange(sample->host.errors, {})) texts.push_back(entry.message);
        return texts;
    }

    static SampleUiManager& Ui() { return SampleUiManager::Instance(); }
    static int Gems() { return SampleWallet::Instance().Gems(); }
    std::vector<std::string> Journal(std::string_view prefix) { return JournalLines(sample->host, prefix); }

    TemporaryFolder overlay;
    std::unique_ptr<Simulation> sample;
    std::string refusal;
};

std::string Read(const std::string& path) {
    std::ifstream file(ProjectFolder() + "/" + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Replaced(std::string text, std::string_view what, std::string_view with) {
    const size_t at = text.find(what);
    if (at == text.npos) throw std::invalid_argument("nothing to replace");
    return text.replace(at, what.size(), with);
}

// The line of `file` on which `text` first stands, so that a mistake's place is found in the screens as they are
// shipped.
std::string LineOf(const std::string& file, std::string_view text) {
    const std::string content = Read(file);
    const size_t found = content.find(text);
    if (found == content.npos) throw std::invalid_argument("no such text");
    return std::to_string(1 + std::count(content.begin(), content.begin() + std::ptrdiff_t(found), '\n'));
}

TEST_F(SampleTest, RefusesAtLoadWhatTheScreensCannotShow) {
    const std::string startMenu = Read("kit/data/screens/sample/0_start_menu.xml");
    const std::string shopLine = LineOf("kit/data/screens/sample/2_shop.xml", "<BuiltInShopMenu/>");
    const std::string menuLine = LineOf("kit/data/screens/sample/0_start_menu.xml", "<StartMenu ");
    const struct {
        std::string path, text, reason;
    } cases[] = {
        {"config/offers.json", R"({"packs": [{"gems": 80, "label": "Free"}, {"gems": 500, "label": "Free"}]})",
         "screens/sample/2_shop.xml:" + shopLine + ": the shop has 4 pack cards, but the offers have 2 packs"},
        {"screens/sample/0_start_menu.xml", Replaced(startMenu, R"(missionsButtonTemplate="missions-bar-button")", ""),
         "0_start_menu.xml:" + menuLine + ": the bar lists MISSIONS, which has no template"},
    };
    for (const auto& mistake : cases) {
        SCOPED_TRACE(mistake.path);
        sample.reset();
        refusal.clear();
        Launch({{mistake.path, mistake.text}});
        const std::vector<std::string> errors = Errors();
        EXPECT_THAT(refusal + (errors.empty() ? "" : errors.front()), HasSubstr(mistake.reason));
        std::filesystem::remove(std::filesystem::path(overlay.Path()) / mistake.path);
    }
    sample.reset();
}

// The bar slides in from below its own height, 0.5 s after the menu shows, to where the banner leaves room for it.
// Without a no-ads offer the settings lose their row, and the column that closes the gap moves only the rows: the title
// stays on its ribbon and the close button in its corner.
TEST_F(SampleTest, TheSettingsCloseTheGapOfAMissingNoAdsRow) {
    Launch({{"config/offers.json",
             Replaced(Read("kit/data/config/offers.json"), R"("noAdsOffer": true)", R"("noAdsOffer": false)")}});
    SceneObject& panel = Ui().Get<SettingsMenu>()->Object().Child("Panel");
    const auto placeOf = [&](const char* child) { return panel.Get<RectTransform>(child).GetAnchoredPosition(); };
    const Vec2 title = placeOf("Title"), close = placeOf("CloseButton"), console = placeOf("ConsoleButton");
    Ui().ShowSettingsMenu();
    sample->RunFor(1);
    EXPECT_FALSE(panel.Child("NoAdsButton").IsActiveSelf());
    EXPECT_EQ(placeOf("Title"), title);
    EXPECT_EQ(placeOf("CloseButton"), close);
    EXPECT_EQ(placeOf("ConsoleButton"), console);
}

TEST_F(SampleTest, TheBarRestsAboveTheBannerOrLowWithoutOne) {
    const std::string app = Read("kit/data/config/app.json");
    const struct {
        std::string app;
        float rest;
        bool bottomBar;
    } cases[] = {
        {app, 104, true},
        {Replaced(app, R"("bannerAds": true)", R"("bannerAds": false)"), StartMenu::BAR_REST_WITHOUT_BANNER, false},
    };
    for (const auto& banner : cases) {
        SCOPED_TRACE(banner.bottomBar);
        sample.reset();
        Launch({{"config/app.json", banner.app}});
        ASSERT_EQ(refusal, "");
        SceneObject& menu = Ui().Get<StartMenu>()->Object();
        const auto barY = [&menu] { return menu.Get<RectTransform>("ButtonsBar").GetAnchoredPosition().y; };
        Ui().Hide<StartMenu>(false, false);
        Ui().Show<StartMenu>(false, false, 1, 0.5f);
        sample->RunFor(0.4);
        EXPECT_FLOAT_EQ(barY(), banner.rest - 84 - StartMenu::BAR_HIDE_OFFSET);
        sample->RunFor(0.4);
        EXPECT_FLOAT_EQ(barY(), banner.rest);
        EXPECT_EQ(menu.Child("BottomBar").IsActiveSelf(), banner.bottomBar);
    }
}

TEST_F(SampleTest, AClaimPaysNineTimesTheRoundOnceTheAdHasPaid) {
    Launch();
    std::vector<int> earned;
    EventManager::AddListener<Events::UI::GemsEarned>(&Ui(), [&earned](const Events::UI::GemsEarned& event) {
        EXPECT_EQ(event.source, AnalyticsTypes::GemSource::BONUS_AD);
        earned.push_back(event.amount);
    });
    BonusWinMenu& menu = *Ui().Get<BonusWinMenu>();
    menu.SetCollectedGems(12);
    Ui().Show(menu, false, false);
    sample->RunFor(2);
    EXPECT_EQ(Ui().Get<BonusWinMenu>()->Object().Get<Text>("CollectedGroup/GemGroup/Text").GetText(), "12");

    // An ad that is closed early pays nothing and leaves the screen as it is.
    menu.OnClaimPressed();
    sample->RunFor(2);
    sample->Press(Key::ESCAPE);
    sample->RunFor(4);
    EXPECT_TRUE(menu.Showing());
    EXPECT_THAT(earned, IsEmpty());

    const int before = Gems();
    menu.OnClaimPressed();
    sample->RunFor(6);
    EXPECT_THAT(earned, ElementsAre(108));
    EXPECT_EQ(Gems(), before + 108);
    EXPECT_FALSE(menu.Showing());
    EXPECT_THAT(Journal("resource source Gem "), ElementsAre("108 Default:BonusAd"));
}

TEST_F(SampleTest, APackReportsItsCardsNumberAndTheFreeCardPaysOnlyForAWatchedAd) {
    Launch();
    Ui().ShowShop();
    sample->RunFor(1);
    BuiltInShopMenu& shop = *Ui().Get<BuiltInShopMenu>();
    shop.OnGemsPressed(2);
    EXPECT_EQ(Gems(), 500);
    EXPECT_THAT(Journal("design Monetization:Iap:"), ElementsAre(StartsWith("Gem_3:Shop:Start ")));

    shop.OnGemsPressed(0);
    sample->RunFor(6);
    EXPECT_EQ(Gems(), 520);
}

// The pattern moves 10 units a second and jumps back by its tile of 197, while the shop shows.
TEST_F(SampleTest, TheShopsGemsScrollWhileItShows) {
    Launch();
    Ui().ShowShop();
    sample->RunFor(2);
    const auto& pattern = Ui().Get<BuiltInShopMenu>()->Object().Get<BuiltInShopBackgroundGemGroup>("BackgroundGems");
    EXPECT_NEAR(pattern.CurrentMovement(), 20, 0.5);
    sample->RunFor(18);
    EXPECT_NEAR(pattern.CurrentMovement(), 200 - 197, 0.5);
    Ui().HideShop();
    sample->RunFor(5);
    EXPECT_NEAR(pattern.CurrentMovement(), 200 - 197 + 2, 0.5);
}

// The rate button cannot be pressed, and does not look as if it could, until a star is chosen.
TEST_F(SampleTest, OnlyFourOrFiveStarsLeadToTheStore) {
    Launch();
    RateOffer& offer = *Ui().Get<RateOffer>();
    const CanvasGroup& rateButton = offer.Object().Get<CanvasGroup>("Box/RateButton");
    for (const int stars : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(stars);
        const size_t opened = Journal("open market://").size();
        Ui().Show(offer, false, false);
        sample->RunFor(0.5);
        EXPECT_EQ(rateButton.GetAlpha(), RateOffer::IDLE_RATE_BUTTON_ALPHA);
        offer.OnStarClicked(3);
        EXPECT_EQ(rateButton.GetAlpha(), 1);
        offer.OnStarClicked(stars - 1);
        EXPECT_EQ(offer.SelectedRating(), stars);
        offer.OnRateClicked();
        sample->RunFor(0.5);
        EXPECT_EQ(Journal("open market://").size(), opened + (stars >= 4));
    }
}

// The text squeezes across while it stretches up, three times back and forth, then rests: 1.8 s a cycle. A tap starts
// a round and stops it where it stands, and the next start of the scene begins it again from the rest scale.
TEST_F(SampleTest, TheTapToStartPulsesUntilATap) {
    Launch();
    SceneObject& text = Ui().Get<StartMenu>()->Object().Child("StartOverlay/Text");
    EventManager::Call<Events::Core::Init>();
    const struct {
        double at;
        float x, y;
    } beats[] = {{0.7, 1, 1},           {0.95, 0.92f, 1.064f}, {1.15, 1.08f, 0.936f}, {1.35, 0.92f, 1.064f},
                 {1.55, 1.08f, 0.936f}, {1.8, 1, 1},           {2.75, 0.92f, 1.064f}};
    double now = 0;
    for (const auto& beat : beats) {
        SCOPED_TRACE(beat.at);
        sample->RunFor(beat.at - now);
        now = beat.at;
        EXPECT_NEAR(text.LocalScale().x, beat.x, 0.01);
        EXPECT_NEAR(text.LocalScale().y, beat.y, 0.01);
    }
    sample->RunFor(0.1);
    const Vec3 held = text.LocalScale();
    Ui().Get<StartMenu>()->Object().Get<StartOverlay>("StartOverlay").OnClick();
    sample->RunFor(1);
    EXPECT_EQ(text.LocalScale(), held);
    EXPECT_TRUE(Ui().IsActive<BonusWinMenu>());
    EventManager::Call<Events::Core::Init>();
    EXPECT_EQ(text.LocalScale(), Vec3(1));
}

} // namespace
