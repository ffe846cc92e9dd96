/*
 * Boots the ad services against a simulated ad network and checks when ads appear, when a reward
 * is paid and what the interface is told. A test first sets the network's delays and failures,
 * because loading begins with StartAds, which stores the remote values, adjusts the app
 * configuration and boots the scene. Events and manager calls then drive the ads while simulated
 * time passes. Outcomes are read from the reward counters, the recorded interface commands, the
 * journal, the logged errors and the texts on screen.
 */
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/common_ui/ad_bar.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/settings/app.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/services/ads/ad_config_base.h"
#include "framework/services/ads/ad_manager.h"
#include "host/local_services/ads/placeholder_ad.h"
#include "tests/support/framework_test.h"
#include "tests/support/journal.h"
#include "tools/playtest/driver/visible_interface.h"

using namespace testing;

namespace {

// Takes the place of the interface manager and keeps its commands in one list, so that a test can
// check their order as well as their number. A message is recorded as its own text.
class CommandRecorder final : public UiManagerBase {
public:
    void Describe(Fields& fields) override {
        fields.Action("OnAdRequested", [this] { Note("wait"); });
        fields.Action("OnAdRequestOver", [this] { Note("over"); });
        fields.Action("ShowMessage", this, &CommandRecorder::Note);
    }
    void Note(std::string command) { commands.push_back(std::move(command)); }

    std::vector<std::string> commands;
};
REGISTER_COMPONENT(CommandRecorder);

// A policy that a test selects by its tag in the policy argument of StartAds. It turns on banner
// refreshing and separate interstitial zones together.
class RefreshingAdConfig final : public AdConfigBase {
    bool RequiresManualBannerRefresh() const override { return true; }
    bool HasSeparateInterstitialZones() const override { return true; }
};
REGISTER_COMPONENT(RefreshingAdConfig);

class AdsTest : public FrameworkTest {
protected:
    // With every kind of ad switched on, unless the shipped configuration is asked for.
    void StartAds(std::string_view remoteValues = "{}", const std::string& policy = "<AdConfigBase/>",
                  bool shipped = false) {
        // Remote values and configuration are in place before Boot creates the managers. Just the
        // ad switches are changed, so a store that a test has set earlier is kept.
        host.disk.Write(LocalAnalytics::REMOTE_VALUES_FILE, AsBytes(remoteValues));
        AppConfig config = App::Config();
        if (!shipped) config.ads = config.bannerAds = config.interstitialAds = true;
        App::SetCurrentConfig(config);
        Boot(R"(<Object name="Audio"><AudioManager/><SfxManager/><Object name="SFXSource"/></Object>
                <Analytics/><GameAnalyticsInterface/><RemoteConfigManager/><PlaytimeManager/><Journey/>)" +
             policy + R"(<AdProviderInterface adUnits="config/ad-units"/><AdManager/>)");
        // The pointer is set anew with each start, so after a relaunch it refers to the new
        // recorder.
        ui =
            &InstantiateXml(
                 R"(<Object name="UI"><CommandRecorder/><Object name="Canvas"><RectTransform/><Canvas/></Object></Object>)")
                 .Get<CommandRecorder>();
        RunFor(0.5);
    }

    // Counts the outcomes instead of acting on them. An ad closed early adds to neither counter.
    void RequestReward() {
        AdManager::ShowRewardedAd(
            "energy-purchase-ad", [this] { ++paid; }, [this] { ++failed; });
    }

    // Whether an interstitial follows a run and the scene start after it. It is closed again.
    bool InterstitialFollows(bool played = true) {
        // The first two events make a finished run and Init is the scene start after it. Escape is
        // pressed even if no ad came. A call takes about 6.4 s in all, and the pacing tests build
        // on that.
        if (played) EventManager::Call<Events::Progression::Start>();
        if (played) EventManager::Call(Events::Progression::Fail(0, false));
        EventManager::Call<Events::Core::Init>();
        RunFor(0.4);
        const bool shown = PlaceholderAd::IsShowing();
        Press(::Key::ESCAPE);
        RunFor(6);
        return shown;
    }

    static bool IsBannerShowing() { return VisibleInterface().FindByText("Placeholder banner"); }

    LocalAds& network = host.services.Ads();
    CommandRecorder* ui = nullptr;
    int paid = 0;
    int failed = 0;
};

TEST_F(AdsTest, TheShippedGameShowsOnlyTheAdsThatThePlayerAsksFor) {
    StartAds("{}", "<AdConfigBase/>", true);
    EXPECT_TRUE(AdManager::AreAdsEnabled());
    EXPECT_FALSE(InterstitialFollows());
    EXPECT_FALSE(InterstitialFollows());
    EXPECT_FALSE(IsBannerShowing());
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
}

TEST_F(AdsTest, ARewardedAdTakesAllInputAndPaysExactlyOnceAfterFiveRealSeconds) {
    StartAds();
    // With game time stopped, the ad can finish only if its countdown follows real time.
    Time::SetScale(0);
    RequestReward();
    // The key is held down while the ad is up, yet the stick must read zero.
    host.input.ReportKey(::Key::W, true);
    // The checks at 4.8 s and 5.2 s enclose the five seconds of the ad.
    RunFor(4.8);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(host.input.StickPosition(Stick::LEFT), Vec2(0));
    const VisibleInterface screen;
    EXPECT_NE(screen.FindCover(*screen.FindByText("Placeholder banner")), nullptr);
    RunFor(0.4);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(PlaceholderAd::IsShowing());

    Time::SetScale(1);
    // Long enough for a second payment to show up, now with game time running again.
    RunFor(30);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_THAT(ui->commands, IsEmpty());
    EXPECT_THAT(JournalLines(host, "design Monetization:RewardedAd:"),
                ElementsAre("EnergyPurchaseAd:Start 1", "EnergyPurchaseAd:Finish 1"));
}

TEST_F(AdsTest, AnAdThatIsClosedEarlyPaysNothingAndTwoRequestsPayOnce) {
    StartAds();
    RequestReward();
    RunFor(4.5);
    // Closed half a second before the reward is due. Neither callback may run, not even the one
    // for failure.
    Tap(VisibleInterface::CenterOf(*VisibleInterface().FindByPathEnd("Close")));
    RunFor(10);
    EXPECT_EQ(paid + failed, 0);

    RequestReward();
    RequestReward();
    // Twenty seconds would hold two ads of five seconds, so a second one queued behind the first
    // would be noticed.
    RunFor(20);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ARequestWaitsThreeSecondsForAnAd) {
    // At 60 frames a second the ad arrives about 5 s after the start. The first request, at 0.5 s,
    // gives up at 3.5 s. The second, at 3.6 s, gets the ad after some 1.4 s and is paid five
    // seconds later, within its 7 s.
    network.loading.delayFrames = 5 * 60;
    StartAds();
    RequestReward();
    RunFor(3.1);
    EXPECT_THAT(ui->commands, ElementsAre("wait", "Please try again later", "over"));
    EXPECT_EQ(failed, 1);

    ui->commands.clear();
    RequestReward();
    RunFor(7);
    EXPECT_THAT(ui->commands, ElementsAre("wait", "over"));
    EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, ASilentNetworkIsAskedAgain) {
    network.initializing.fails = true;
    network.loading.delayFrames = INT32_MAX;
    StartAds();
    RunFor(60);
    // The second attempt began at 32.8 s and is still open at this point, so it times out as well
    // at 62.8 s. The attempt that can succeed starts at 68.4 s.
    network.initializing.fails = false;
    // Two attempts of 30 s, and waits of 2.8 s and 5.6 s.
    RunFor(7.5);
    // The clock stands at 0.5 + 60 + 7.5 = 68 s, just short of the third attempt.
    EXPECT_FALSE(HasLogged("Ads initialized."));
    RunFor(1);
    EXPECT_TRUE(HasLogged("Ads initialized."));
    EXPECT_THAT(TakeErrors(), ElementsAre("Ads init timed out", "Ads init timed out"));

    network.loading = {.fails = true};
    RunFor(20);
    // TakeErrors empties the list, so this covers the time since the two timeouts were taken.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    RunFor(3);
    EXPECT_THAT(TakeErrors(), SizeIs(4));
    network.loading = {};
    // No request is made here: the manager must load again by itself once the network answers.
    RunFor(5.5);
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
}

TEST_F(AdsTest, InterstitialsArePaced) {
    // The calls begin about 6.4 s apart. The second comes 6.4 s into the interval of 10 s; the
    // third, at 12.8 s, lacks a run; the fourth, at 19.2 s, shows an ad; the fifth follows it by
    // 6.4 s and is too early again.
    StartAds(R"({"inter-interval": 10})");
    EXPECT_FALSE(InterstitialFollows()) << "the first scene start only starts the interval";
    EXPECT_FALSE(InterstitialFollows()) << "too soon";
    EXPECT_FALSE(InterstitialFollows(false)) << "no run";
    EXPECT_TRUE(InterstitialFollows());
    EXPECT_FALSE(InterstitialFollows()) << "too soon after the last";

    RequestReward();
    // Five seconds for the ad itself, then 29 s of the silence. The next try is refused, and the
    // one about 6.4 s later succeeds.
    RunFor(5 + 29);
    EXPECT_FALSE(InterstitialFollows()) << "the silence after a reward";
    EXPECT_TRUE(InterstitialFollows());

    EventManager::Call<Events::Monetization::NoAdsPurchased>();
    // Lets the interval run out, so that the purchase alone can be the reason for the refusal.
    RunFor(10);
    EXPECT_FALSE(InterstitialFollows());
}

TEST_F(AdsTest, InterstitialsComeOnlyWhereTheRemoteLocationsSay) {
    StartAds(R"({"inter-location": "e"})");
    EventManager::Call<Events::Core::Init>();
    EventManager::Call<Events::Progression::Start>();
    EventManager::Call(Events::Progression::Win(0, false, 0));
    // The checks at 0.6 s and 0.8 s enclose the delay of 0.7 s.
    RunFor(0.6);
    EXPECT_FALSE(PlaceholderAd::IsShowing());
    RunFor(0.2);
    EXPECT_TRUE(PlaceholderAd::IsShowing()) << "0.7 s after the run's end";
    Press(::Key::ESCAPE);
    RunFor(6);
    AdManager::ShowInterstitialAd();
    RunFor(0.1);
    EXPECT_FALSE(PlaceholderAd::IsShowing()) << "a manual request is not among the locations";
}

TEST_F(AdsTest, InterstitialKindsTakeTurnsInTheRemoteOrder) {
    StartAds(R"({"inter-order": "vvb"})", "<RefreshingAdConfig/>");
    // The result is ignored, as the first scene start merely begins the interval.
    InterstitialFollows();
    std::vector<std::string> reloaded;
    for (int turn = 0; turn < 4; ++turn) {
        // Cleared before each turn, so that only loads from showing an ad are collected. The order
        // vvb gives video, video, banner and then video again, and the kind just shown is the one
        // reloaded.
        host.services.Journal().Clear();
        EXPECT_TRUE(InterstitialFollows());
        const std::vector<std::string> loads = JournalLines(host, "load ad ");
        reloaded.insert(reloaded.end(), loads.begin(), loads.end());
    }
    // The video zone has no unit of its own.
    EXPECT_THAT(reloaded, ElementsAre("undefined", "undefined", "placeholder/interstitial", "undefined"));
}

TEST_F(AdsTest, RemoteValuesTuneThePolicyAndCanQuit) {
    StartAds(R"({"inter-location": "eS", "inter-order": "vxvb", "ad_max": "unlimited"})");
    using enum AdTypes::InterstitialType;
    // The S adds no location and causes no error. The x in the order is reported and skipped, and
    // the letters after it still count.
    EXPECT_EQ(AdConfigBase::Instance().GetInterstitialLocations(), AdTypes::LEVEL_END);
    EXPECT_THAT(AdConfigBase::Instance().GetInterstitialOrder(), ElementsAre(VIDEO, VIDEO, BANNER));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'x'")));
    EventManager::Call<Events::Core::Init>();
    RunFor(0.1);
    // IsRunning is asked first, because there may be no current engine left to ask after the quit.
    EXPECT_TRUE(!IsRunning() || Engine::Current().HasQuit());
}

TEST_F(AdsTest, NoAdsRemovesTheBannerAndItsBarForGood) {
    host.screen.safeArea.min.y = 40;
    StartAds();
    SceneObject& bar = InstantiateXml(R"(<Box name="Bar" size="576 88"><RectTransform/><AdBar/></Box>)",
                                      &ui->Object().Child("Canvas"));
    Step();
    bar.Get<AdBar>().Check();
    // The bar's own height of 88 plus the 40 cut off by the safe area.
    EXPECT_EQ(bar.Get<RectTransform>().GetSize().y, 128);
    EXPECT_TRUE(IsBannerShowing());

    EventManager::Call<Events::Monetization::NoAdsPurchased>();
    bar.Get<AdBar>().Check();
    Step();
    EXPECT_FALSE(IsBannerShowing());
    EXPECT_FALSE(bar.IsActiveSelf());

    // The purchase has to outlast a restart. It ends banners but leaves rewarded ads available.
    Quit();
    Launch();
    StartAds();
    EXPECT_TRUE(AdManager::IsNoAdsOwned());
    EXPECT_FALSE(IsBannerShowing());
    EXPECT_TRUE(AdManager::IsRewardedAdReady());
}

TEST_F(AdsTest, ABannerThatLoadsAfterNoAdsIsHidden) {
    // The banner arrives about 10 s after the start, long after the purchase. Watching for 12 s
    // covers that moment.
    network.loadingBanner.delayFrames = 10 * 60;
    StartAds();
    EventManager::Call<Events::Monetization::NoAdsPurchased>();
    EXPECT_FALSE(RunUntil(IsBannerShowing, 12));
}

TEST_F(AdsTest, ARefreshedBannerGivesWayToACrossPromotion) {
    AppConfig config = App::Config();
    config.targetStore = App::Store::GOOGLE_PLAY;
    App::SetCurrentConfig(config);
    StartAds(R"({"banner-interval": 7})", "<RefreshingAdConfig/>");
    // Each scene start switches between banner and promotion. A banner phase of 20 s has room for
    // refreshes at 7 s and 14 s.
    for (const bool showing : {true, false, true, false}) {
        EventManager::Call<Events::Core::Init>();
        RunFor(20);
        EXPECT_EQ(IsBannerShowing(), showing);
    }
    // Two views for two banner phases, but more than four loads: a refresh loads into the existing
    // view instead of creating another.
    EXPECT_THAT(JournalLines(host, "banner view "), SizeIs(2));
    EXPECT_GT(std::ranges::count_if(host.messages,
                                    [](const auto& entry) { return entry.message.starts_with("Banner view loaded"); }),
              4);
}

} // namespace
