#include "engine/app/system_clock.h"
#include "game/data/events/game_state_events.h"
#include "game/data/time/game_date_time.h"
#include "game/liveops/offers/offer_manager.h"
#include "game/liveops_ui/offers/chapter_pack_1_offer.h"
#include "game/liveops_ui/offers/rate_popup.h"
#include "game/menus/popups/unlock_menu.h"
#include "game/menus/shell/stackable_ui_element.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/tutorials/ui_tutorial.h"
#include "game/run/flow/game_state_manager.h"
#include "tests/game/progression/account_test.h"
#include "tests/support/journal.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

// A pop-up of the queue that the test closes. It tells when it shows, and at what time.
class QueuedPopUp final : public StackableUiElement, public ShownWith<Offer> {
public:
    void OnShow() override { shownAt.push_back(GameDateTime::UtcNow()); }
    void OnShow(const Offer&) override { OnShow(); }

    inline static std::vector<DateTime> shownAt;
};
REGISTER_COMPONENT(QueuedPopUp);

// Of a chapter of 900 seconds: 126, and 117.
constexpr float TWO_MINUTES_SHARE = 0.14f;
constexpr float SHORT_SHARE = 0.13f;

class Offers : public AccountTest {
protected:
    Offers() {
        QueuedPopUp::shownAt.clear();
        GoTo(AppState::UI);
    }

    static OfferManager& Manager() { return OfferManager::Instance(); }
    static UiManager& Ui() { return UiManager::Instance(); }
    static bool RateShows() { return Ui().IsActive<RatePopup>(); }

    // A pop-up of the test at that path below the canvas, whose showing is noted in `shown`.
    static void AddPopUp(const std::string& path) {
        const size_t slash = path.rfind('/');
        SceneObject& canvas = Ui().Object().Child("Canvas");
        SceneObject& parent = slash == std::string::npos ? canvas : canvas.Child(path.substr(0, slash));
        const std::string name = path.substr(slash + 1);
        if (!parent.FindChild(name))
            InstantiateXml(Format(R"(<QueuedPopUp name="{0}" active="false"/>)", name), &parent).SetName(name);
    }
    // Queued as the menus are entered, beside the offers' own.
    void QueueOnEntry(std::vector<std::pair<std::string, int>> popUps) {
        EventManager::AddListener<Events::GameState::UiInit>(&UserManager::Instance(), [this, popUps] {
            for (const auto& [name, priority] : popUps) {
                AddPopUp(name);
                Ui().ShowStackable(name, {}, priority, [this, name] { shown.push_back(name); });
            }
        });
    }
    // Closes what shows, the rate pop-up once it can be, until the queue has run dry.
    void CloseAsTheyCome() {
        for (int round = 0; round < 16; ++round) {
            RunFor(0.5);
            Ui().HideIfShowing<UnlockMenu>();
            if (Ui().IsActive<UiTutorial>()) Ui().Get<UiTutorial>()->OnSkipPressed();
            if (RateShows()) {
                shown.push_back("rate");
                CloseRate();
            }
            for (const std::string& name : shown)
                if (name != "rate") Ui().Hide(name, false, false);
        }
    }
    void CloseRate() {
        RunFor(RatePopup::CLOSE_DELAY);
        Ui().Get<RatePopup>()->OnCloseClicked();
        RunFor(0.5);
    }
    void EnterMenusAgain() {
        GoTo(AppState::GAME);
        GoTo(AppState::UI);
    }
    Bytes Saved() {
        RunFor(1);
        return host.disk.Read("Saves/offers.bin");
    }
    static std::int64_t Packed(DateTime date) { return SystemClock::ToBinary(date.WithKind(DateTime::Kind::UTC)); }

    std::vector<std::string> shown;
};

TEST_F(Offers, TheRateOfferComesOnceChapterOneHasLastedTwoMinutesAndNeverAgain) {
    EXPECT_EQ(Saved(), Pack(1, 0, 0)) << "written at the first start";
    Chapters().CheatTry(SHORT_SHARE);
    CloseAsTheyCome();
    EXPECT_TRUE(shown.empty()) << Chapters().GetChapterSurvivedSeconds(1) << " seconds";

    Chapters().CheatTry(TWO_MINUTES_SHARE);
    // The second try opens the shop, whose pop-up and tour make more than three in this stay: the offer waits.
    for (int round = 0; round < 16; ++round) {
        RunFor(0.5);
        Ui().HideIfShowing<UnlockMenu>();
        if (Ui().IsActive<UiTutorial>()) Ui().Get<UiTutorial>()->OnSkipPressed();
    }
    EnterMenusAgain();
    RunFor(1);
    ASSERT_TRUE(RateShows());
    EXPECT_EQ(Saved(), Pack(1, 1, "rate", 0));

    // Nothing closes it for three seconds, and Rate opens the store's page all the same.
    RatePopup& popUp = *Ui().Get<RatePopup>();
    popUp.OnBackgroundPressed();
    popUp.OnStarClicked(0);
    popUp.OnRateClicked();
    RunFor(0.5);
    EXPECT_TRUE(RateShows());
    EXPECT_THAT(JournalLines(host, "open "), Contains(HasSubstr("details?id=")));
    EXPECT_THAT(JournalLines(host, "design Journey:"), Contains(testing::StartsWith("Rate ")));
    CloseRate();
    EXPECT_FALSE(RateShows());

    EnterMenusAgain();
    RunFor(2);
    EXPECT_FALSE(RateShows());
    Relaunch();
    RunFor(2);
    EXPECT_FALSE(RateShows()) << "after a restart";
}

// It waits behind what matters more, and gives way when more than three pop-ups have come before it in one stay.
TEST_F(Offers, TheRateOfferQueuesAt2000AfterThreePopUpsAtMost) {
    QueueOnEntry({{"First", 2001}, {"Second", 2001}, {"Third", 2001}, {"Later", 1999}});
    GoTo(AppState::GAME);
    Chapters().CheatTry(TWO_MINUTES_SHARE); // Evolve's pop-up comes first in the menus, a fourth
    GoTo(AppState::UI);
    CloseAsTheyCome();
    EXPECT_THAT(shown, testing::ElementsAre("First", "Second", "Third", "Later"));

    // The run's try has opened the shop, whose pop-up and tour fill this stay.
    shown.clear();
    EnterMenusAgain();
    CloseAsTheyCome();
    EXPECT_THAT(shown, testing::ElementsAre("First", "Second", "Third", "Later"));

    shown.clear();
    EnterMenusAgain();
    CloseAsTheyCome();
    EXPECT_THAT(shown, testing::ElementsAre("First", "Second", "Third", "rate", "Later"));
}

TEST_F(Offers, ALoginOfferShowsAtTheFirstEntryOfEachLaunchWhereItsConditionHolds) {
    bool holds = false;
    AddPopUp("Offers/Greeting");
    Manager().AddOffer(
        "greeting", [&] { return holds; }, "Greeting", OfferManager::ShowPlace::LOGIN, 0, true, false, std::nullopt,
        OfferManager::NO_LIMIT);
    CloseAsTheyCome();
    holds = true;
    CloseAsTheyCome();
    EXPECT_TRUE(shown.empty()) << "checked only as the menus are entered";
    for (int entry = 0; entry < 2; ++entry) {
        EnterMenusAgain();
        CloseAsTheyCome();
    }
    EXPECT_EQ(QueuedPopUp::shownAt.size(), 1u);
}

TEST_F(Offers, ATimedOfferLastsItsLimitFromItsFirstShowAndTheFileKeepsItsStart) {
    LaunchWith("offers.bin", Pack(0, 2, "daily-rewards", "rate")); // as the first version wrote it
    GoTo(AppState::UI);
    EXPECT_THAT(Manager().GetShownOffers(), testing::ElementsAre("daily-rewards", "rate"));
    AddPopUp("Offers/Timed");
    Manager().AddOffer(
        "timed", [] { return true; }, "Timed", OfferManager::ShowPlace::MAIN_MENU, 5, true, true,
        TimeSpan::FromHours(1), OfferManager::NO_LIMIT);
    EXPECT_TRUE(Manager().IsOfferAvailable("timed")) << "before its first show";
    RunFor(1);
    ASSERT_EQ(QueuedPopUp::shownAt.size(), 1u);
    const DateTime start = QueuedPopUp::shownAt[0];
    EXPECT_EQ(Saved(), Pack(1, 3, "daily-rewards", "rate", "timed", 1, "timed", Packed(start)));

    Ui().Hide("Offers/Timed", false, false);
    host.clock.MoveWallClock((start.AddHours(1) - GameDateTime::UtcNow()).TotalSeconds() - 1);
    EXPECT_TRUE(Manager().IsOfferAvailable("timed"));
    RunFor(1);
    EXPECT_FALSE(Manager().IsOfferAvailable("timed")) << "an hour on, exactly";
    const size_t shows = QueuedPopUp::shownAt.size();
    EnterMenusAgain();
    RunFor(1);
    EXPECT_EQ(QueuedPopUp::shownAt.size(), shows);

    // The second registration of a name is refused, as is a timed offer without its limit.
    Manager().AddOffer(
        "timed", [] { return true; }, "Timed", OfferManager::ShowPlace::LOGIN, 0, true, false, std::nullopt, 1);
    Manager().AddOffer(
        "endless", [] { return true; }, "Timed", OfferManager::ShowPlace::LOGIN, 0, true, true, std::nullopt, 1);
    EXPECT_FALSE(Manager().IsOfferAvailable("endless"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Offer timed already added"),
                                                   HasSubstr("Wrong arguments for time-limited offer endless"),
                                                   HasSubstr("Offer with name endless not found")));
}

// The game's own chapters, with the features' pop-ups and tours skipped.
class ChapterPackOffer : public RunTest {
protected:
    static bool Shows() { return UiManager::Instance().IsActive<ChapterPack1Offer>(); }
    void EnterMenus() {
        if (GameStateManager::Instance().GetGameState() == AppState::UI) GoTo(AppState::GAME);
        GoTo(AppState::UI);
        RunFor(1);
    }
    void Close() {
        if (Shows()) UiManager::Instance().Get<ChapterPack1Offer>()->OnClosePressed();
        RunFor(1);
    }
};

// Every run counts as a try, the launch's own too; the first planet held six minutes opens the shop.
TEST_F(ChapterPackOffer, GreetsAtLoginOnceALaunchAfterMoreThanTwoTries) {
    ChapterManager& chapters = ChapterManager::Instance();
    bool shown = false;
    for (int round = 0; round < 4 && !shown; ++round) {
        chapters.CheatTry(0.41f);
        EnterMenus();
        shown = Shows();
        EXPECT_EQ(shown, chapters.GetTotalTries() > 2) << chapters.GetTotalTries() << " tries";
    }
    ASSERT_TRUE(shown);
    Close();
    EnterMenus();
    EXPECT_FALSE(Shows()) << "once a launch";
    Relaunch();
    EnterMenus();
    EXPECT_TRUE(Shows()) << "and again at the next";
}

// Wins in the menus open one chapter each; the pack stops greeting once the tenth is open.
TEST_F(ChapterPackOffer, StopsOnceTenChaptersAreOpen) {
    ChapterManager& chapters = ChapterManager::Instance();
    GoTo(AppState::UI);
    while (chapters.GetUnlockedChapterCount() < 9) chapters.CheatTry(1);
    EnterMenus();
    ASSERT_GT(chapters.GetTotalTries(), 2);
    EXPECT_TRUE(Shows()) << "nine chapters open";
    Close();
    Relaunch();
    ChapterManager& relaunched = ChapterManager::Instance();
    relaunched.CheatTry(1);
    ASSERT_EQ(relaunched.GetUnlockedChapterCount(), 10);
    EnterMenus();
    EXPECT_FALSE(Shows()) << "ten chapters open";
}

} // namespace
