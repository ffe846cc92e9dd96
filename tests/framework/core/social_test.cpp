/*
 * Exercises sharing, screenshots, profile links and store pages through the requests they leave in
 * the host's service journal. The constructor boots both managers and then sets a configuration
 * whose name, identifier and profile reappear in the expected texts and links. TakeJournal() and
 * TakeErrors() are called between phases, so each expectation covers only what happened since the
 * previous one. Simulated time moves only as far as a test runs it, which lets the delays be
 * pinned closely.
 */
#include "framework/core/settings/app.h"
#include "framework/core/social/screenshot_manager.h"
#include "framework/core/social/social_manager.h"
#include "framework/core/utils/os.h"
#include "tests/support/framework_test.h"

using namespace testing;

namespace {

class SocialTest : public FrameworkTest {
protected:
    SocialTest() {
        Boot("<ScreenshotManager/><SocialManager/>");
        Target(App::Store::UNDEFINED);
    }

    static void Target(App::Store store) {
        App::SetCurrentConfig(
            {.displayName = "Star Dog", .identifier = "a.b", .targetStore = store, .instagramId = "dog"});
    }

    std::deque<std::string> TakeJournal() {
        // Copied before Clear(), which would otherwise leave nothing to return.
        std::deque<std::string> lines = host.services.Journal().Lines();
        host.services.Journal().Clear();
        return lines;
    }
};

TEST_F(SocialTest, TwoQuickTapsOpenOneShareSheet) {
    // Both calls come before a frame has run, so the second meets a share that is still pending
    // and must add no entry.
    SocialManager::Instance().ShareSimple();
    SocialManager::Instance().ShareSimple();
    RunFor(1);
    EXPECT_THAT(TakeJournal(), ElementsAre(EndsWith("SharePictures/Icon.jpg | Share Star Dog | Star Dog | "
                                                    "Have you ever played Star Dog?\nDownload it for free from here:\n"
                                                    "https://play.google.com/store/apps/details?id=a.b\n\n#StarDog")));
    // FF D8 FF is how a JPEG file begins, so the icon was really encoded and not just named .jpg.
    EXPECT_THAT(std::string(AsText(host.disk.Read("SharePictures/Icon.jpg"))), StartsWith("\xFF\xD8\xFF"));
}

TEST_F(SocialTest, AFailedScreenshotIsReportedAndTheNextIsShared) {
    host.disk.isFull = true;
    SocialManager::Instance().ShareScreenshot();
    RunFor(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Could not take a screenshot")));
    EXPECT_THAT(TakeJournal(), IsEmpty());

    host.disk.isFull = false;
    SocialManager::Instance().ShareScreenshot();
    RunFor(1);
    // The failed attempt used up no number: the first stored screenshot is still number 1.
    EXPECT_THAT(TakeJournal(), ElementsAre(HasSubstr("Screenshots/Screenshot-1.png |")));
    EXPECT_THAT(std::string(AsText(host.disk.Read("Screenshots/Screenshot-1.png"))), StartsWith("\x89PNG"));
}

TEST_F(SocialTest, ScreenshotNumbersFollowTheLastBlock) {
    const auto nextAfterAdding = [&](int first, int last) {
        // The second call leaves a gap at 5, since it adds 6 to 14. The answer is then 15, one
        // past the highest number, and not the free 5; after 15 to 20 it is 21.
        for (int n = first; n <= last; ++n) host.disk.Write("Shots/s" + std::to_string(n) + ".png", {});
        return ScreenshotManager::GetNextOutputFileName("Shots", "s", ".png");
    };
    EXPECT_EQ(nextAfterAdding(1, 4), "s5.png");
    EXPECT_EQ(nextAfterAdding(6, 14), "s15.png");
    EXPECT_EQ(nextAfterAdding(15, 20), "s21.png");
}

TEST_F(SocialTest, TheProfileOpensOnTheWebOnlyWhenNoAppTookOver) {
    int returns = 0;
    SocialManager::Instance().OpenInstagram([&] { ++returns; });
    // Going to the background is the sign that another app took the link, so the callback runs
    // without a web page being opened.
    Engine::Current().RequestBackground();
    RunFor(1.4);
    EXPECT_EQ(returns, 1);
    EXPECT_THAT(TakeJournal(), ElementsAre("open instagram://user?username=dog"));

    SocialManager::Instance().OpenInstagram([&] { ++returns; });
    // This time the app stays in front. The callback is still waiting after 1.7 seconds and has
    // run by 1.9, with the web address journaled after the app link.
    RunFor(1.7);
    EXPECT_EQ(returns, 1);
    RunFor(0.2);
    EXPECT_EQ(returns, 2);
    EXPECT_THAT(TakeJournal(), ElementsAre(_, "open https://www.instagram.com/dog/"));
}

TEST_F(SocialTest, StorePagesOpenInTheStoresAppOrElseOnTheWeb) {
    // Only Myket's package is installed, so its page opens in the app, while Cafe Bazaar's falls
    // back to a web address.
    host.services.Pages().installedPackages = {"ir.mservices.market"};
    using enum App::Store;
    for (const App::Store store : {UNDEFINED, GOOGLE_PLAY, CAFE_BAZAAR, MYKET}) {
        Target(store);
        OS::OpenStorePage();
    }
    // The loop ended on MYKET, so this call asks for that store's comment page.
    OS::OpenRatePage(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("open market://details?id=a.b", "open https://cafebazaar.ir/app/a.b/",
                                           StartsWith("view myket://details"), StartsWith("view myket://comment")));
}

TEST_F(SocialTest, TheInAppReviewCleansUpHoweverItEnds) {
    for (const char* error : {"", "NO_STORE"}) {
        host.services.Pages().reviewError = error;
        OS::OpenRatePage(true);
        // The frames give the review time to finish before the search for its temporary object.
        Step(6);
        EXPECT_EQ(Scene::Current().Find("Temp"), nullptr);
    }
    EXPECT_THAT(TakeJournal(), ElementsAre("review"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Google Play rate error: NO_STORE"));
}

} // namespace
