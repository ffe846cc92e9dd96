/*
 * Plays the home screen through taps, pad presses and direct calls, then reads back its texts,
 * badges, widths and positions. Progress is made in the managers and followed by some running
 * time, so that the interface can catch up before it is read. The host's clock, disk and cloud
 * stand in for the outside world, and tests about launches change the disk or the options before
 * they relaunch. The fixtures differ mainly in the overlays they start from.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/settings/app.h"
#include "framework/core/settings/preferences.h"
#include "game/liveops/patrol_manager.h"
#include "game/menus/home/level_select_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/main/main_menu_section.h"
#include "game/menus/popups/app_update_dialog.h"
#include "game/menus/popups/level_up_menu.h"
#include "game/menus/popups/unlock_menu.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "game/services/app_update_manager.h"
#include "tests/game/menus/menu_test.h"

namespace {

class MainMenuTest : public MenuTest {
protected:
    // A derived fixture's list replaces this default whole, so it has to repeat the overlays that
    // it still wants.
    explicit MainMenuTest(std::vector<std::string> overlays = {"small-account", "short-story", "tired"})
        : MenuTest(std::move(overlays)) {}
};

TEST_F(MainMenuTest, ALockedTabRefusesAndAnOpenOneLastsThroughARun) {
    TapAndWait("EvolveButton/Contents/IconParent");
    EXPECT_THAT(Texts(), Contains("Win or lose in Ch.1 to unlock Evolve!"));
    TapAndWait("ShopButton/Contents/IconParent");
    EXPECT_THAT(Texts(), Contains("Survive 6m in Ch.1 to unlock Shop!"));
    EXPECT_EQ(MainMenu::Instance().GetState(), MainMenu::State::BATTLE);

    // One poor attempt is enough to open Evolve, as its refusal said: win or lose.
    ChapterManager::Instance().CheatTry(0.1f);
    RunFor(1);
    TapAndWait("EvolveButton/Contents/IconParent");
    StartRun();
    GoTo(AppState::UI);
    EXPECT_TRUE(Menu("Menus/EvolveMenu").Get<MainMenuSection>().IsShowing());
    EXPECT_FALSE(Sees("StartButton"));
    // Measured against another button, so the check holds whatever width the bar shares out; the
    // open tab is 80 wider.
    const auto widthOf = [](const char* button) {
        return Menu("BottomBar/Buttons").Get<RectTransform>(button).GetSize().x;
    };
    EXPECT_NEAR(widthOf("EvolveButton") - widthOf("BattleButton"), 80, 0.1);
}

TEST_F(MainMenuTest, APageComesBackWhereItWasScrolledTo) {
    // The content is 2000 high in a page of 400, which leaves room to scroll.
    SceneObject& object = InstantiateXml(R"(
        <Object name="Page" size="400">
          <RectTransform/><Canvas/><CanvasGroup/><MainMenuSection/>
          <Scroller name="Scroll View" Viewport.Content.size="0 2000"/>
        </Object>)",
                                         &Menu("Menus"));
    MainMenuSection& page = object.Get<MainMenuSection>();
    ScrollView& scroll = object.Get<ScrollView>("Scroll View");
    page.Init();
    page.SetShowing(true);
    scroll.SetVerticalPosition(0.4f);
    // Showing a page that is already shown must not disturb its position.
    page.SetShowing(true);
    page.SetShowing(false);
    // Moved while hidden, to prove that showing brings back the 0.4 the page had when it was
    // hidden, not the latest value.
    scroll.SetVerticalPosition(1);
    page.SetShowing(true);
    EXPECT_NEAR(scroll.GetVerticalPosition(), 0.4f, 0.001f);
}

TEST_F(MainMenuTest, CountersDropAtOnceButLeaveARewardToItsParticles) {
    const char* gems = "TopBar/Inventory/Gem/Bar/Text";
    // With false the balance grows but the counter waits, so it still reads 0 while the player
    // owns 500.
    User().AddGem(500, Place::UNKNOWN, false);
    EXPECT_EQ(TextOf(gems), "0");
    // Spending brings the counter level with the balance: 500 - 100 = 400, although the 500 had
    // not been shown yet.
    User().ConsumeGem(100, Place::UNKNOWN);
    EXPECT_EQ(TextOf(gems), "400");
    User().AddGem(1, Place::UNKNOWN, true);
    EXPECT_EQ(TextOf(gems), "401");

    EXPECT_EQ(TextOf("TopBar/Inventory/Energy/Time"), "");
    User().ConsumeEnergy(1);
    // The countdown follows the wall clock: 04:07 is 247 seconds, and 247 + 352 = 599, although
    // only half a second of play has run.
    host.clock.MoveWallClock(352);
    RunFor(0.5);
    EXPECT_EQ(TextOf("TopBar/Inventory/Energy/Time"), "04:07");
}

TEST_F(MainMenuTest, BadgesFollowWhatCanBeBoughtAndClaimed) {
    const char* evolve = "EvolveButton/Contents/IconParent/Icon/Notification/Upgrade";
    const char* chest = "ChapterChestButton/Notification";
    ChapterManager::Instance().CheatTry(1);
    RunFor(1);
    EXPECT_TRUE(Sees(evolve));
    EXPECT_TRUE(Sees(chest));

    // Takes away both causes, the coins for a node and the unclaimed chest, so both badges have to
    // go.
    User().ConsumeCoin(User().GetCoin(), Place::UNKNOWN);
    ChapterManager::Instance().CheatClaim();
    RunFor(1);
    EXPECT_FALSE(Sees(evolve));
    EXPECT_FALSE(Sees(chest));
}

// Recon's card fills with the time that it has gathered, up to its most, and the chest's card says that one waits.
TEST_F(MainMenuTest, TheWideCardsShowWhatTheirFeaturesHoldForThePlayer) {
    ChapterManager::Instance().CheatTry(1);
    RunFor(1);
    const auto bar = [](const char* card) -> SceneObject& {
        return Menu(std::string("Menus/BattleMenu/MiddleButtons/") + card + "/Bar");
    };
    // The fill is stretched by its anchor, so the right anchor is the filled share, from 0 to 1.
    const auto fill = [&bar] { return bar("OfflineEarningsButton").Get<RectTransform>("Track/Fill").GetAnchorMax().x; };
    EXPECT_EQ(bar("ChapterChestButton").Get<Text>("Text").GetText(), "Ready!");
    EXPECT_TRUE(bar("ChapterChestButton").Child("Track/Ready").IsActiveSelf());

    // Empties what has been gathered, so the hours below count from this moment.
    PatrolManager::Instance().ClaimPressed(true);
    // The moves add up: 3, then -3, then 27 hours since the claim. A clock set back shows zero
    // rather than a negative time, and 27 hours are cut to 12.
    const std::pair<double, std::string> clocks[] = {{3, "3h 0m"}, {-6, "0m 0s"}, {30, "12h 0m"}};
    for (const auto& [hours, text] : clocks) {
        host.clock.MoveWallClock(TimeSpan::FromHours(hours).TotalSeconds());
        RunFor(1);
        EXPECT_EQ(bar("OfflineEarningsButton").Get<Text>("Text").GetText(), text) << hours;
    }
    EXPECT_FLOAT_EQ(fill(), 1) << "no further than the most that it holds";
}

TEST_F(MainMenuTest, ExperienceCellsRoundHalvesToEven) {
    // The amounts below are halves of a cell only if the level takes 8000, so the test stops here
    // otherwise.
    ASSERT_EQ(User().GetNextLevelXp(), 8000);
    const auto filled = [] {
        return std::ranges::count_if(Menu("TopBar/User/LevelBar/XPBar/Cells").Children(), &SceneObject::IsActiveSelf);
    };
    // 2500 of 8000 over eight cells is 2.5, which goes down to 2; the next 1000 make it 3.5, which
    // goes up to 4. Rounding halves up would give 3 for the first.
    User().AddXp(2500);
    EXPECT_EQ(filled(), 2);
    User().AddXp(1000);
    EXPECT_EQ(filled(), 4);
}

TEST_F(MainMenuTest, ThePadStartsARunOnlyFromAnUncoveredHomePage) {
    // A run costs energy, so energy below its maximum tells that one has started. This works only
    // while the energy is full beforehand, which holds as long as the earlier presses were
    // refused.
    const auto padStartsRun = [this] {
        RunFor(1);
        Press(PadButton::SOUTH);
        return User().GetEnergy() < User().GetMaxEnergy();
    };
    UiManager& ui = UiManager::Instance();
    ui.ShowSettingsMenu();
    EXPECT_FALSE(padStartsRun());
    ui.HideSettingsMenu();
    ui.Show<LevelSelectMenu>(false, true);
    EXPECT_FALSE(padStartsRun());
    MainMenu::Instance().SetState(MainMenu::State::MISSION);
    EXPECT_FALSE(padStartsRun());
    // Back to the home page, so that the dialog alone stands in the pad's way.
    MainMenu::Instance().OnBattlePressed();
    ui.ShowStackable<AppUpdateDialog>(false, 1);
    EXPECT_FALSE(padStartsRun());
    TapOn("DeclineButton");
    EXPECT_TRUE(padStartsRun());

    // Full energy makes a second start visible, since it would be charged again. The press follows
    // with no time run in between, while the first start is still under way.
    User().FillEnergy();
    Press(PadButton::SOUTH);
    EXPECT_EQ(User().GetEnergy(), User().GetMaxEnergy()) << "the menu is already on its way out";
}

class ShippedChaptersTest : public MenuTest {
protected:
    // Built on MenuTest directly and without the small account.
    ShippedChaptersTest() : MenuTest({"short-story", "tired"}) {}
};

TEST_F(ShippedChaptersTest, EveryChapterCanBeViewedButOnlyAnUnlockedOneSelected) {
    ChapterManager::Instance().CheatTry(1);
    // The list opens at the selected chapter, so selecting 1 lets the loop step through from the
    // start.
    ChapterManager::Instance().SetChapterNumber(1);
    RunFor(1);
    TapAndWait("LevelGraphicPlaceHolder");
    EXPECT_FALSE(Sees("LeftButton"));

    std::set<std::string> pictures;
    std::set<std::string> descriptions;
    for (int number = 1; number <= ChapterManager::GetChapterCount(); ++number) {
        // Chapter 1 is on view already; each later one is a step to the right.
        if (number > 1) TapAndWait("RightButton");
        const Image& planet = Menu("MiddleMenus/LevelSelectMenu/Content/Level").GetInChildren<Image>();
        // The second value of emplace is false when the picture is in the set already.
        EXPECT_TRUE(pictures.emplace(planet.GetIcon()).second) << "chapter " << number << " repeats a planet";
        EXPECT_TRUE(descriptions.insert(TextOf("MiddleMenus/LevelSelectMenu/ExtraContent/Description")).second)
            << "chapter " << number << " repeats a description";
        // The try opened chapter 2, so 1 and 2 are in colour and selectable, while 3 onwards are
        // grey and have no button.
        EXPECT_EQ(planet.greyscale, number > 2) << number;
        EXPECT_EQ(Sees("ActionButton"), number <= 2) << number;
    }
    EXPECT_THAT(descriptions, testing::Each(testing::EndsWith(".")));
    EXPECT_FALSE(Sees("RightButton"));

    // Closing after a look at the last chapter selects nothing: the list reopens at 1, and one
    // step right shows 2. The selection changes on ActionButton alone.
    TapAndWait("LevelSelectMenu/CloseButton");
    TapAndWait("LevelGraphicPlaceHolder");
    TapAndWait("RightButton");
    EXPECT_EQ(ChapterManager::Instance().GetChapterNumber(), 1);
    TapAndWait("ActionButton");
    EXPECT_EQ(TextOf("Menus/BattleMenu/LevelText"), "2. " + ChapterManager::GetChapterName(2));
    EXPECT_FALSE(Menu("Menus/BattleMenu/LevelGraphicPlaceHolder").GetInChildren<Image>().greyscale);
}

class LanguageTest : public MainMenuTest {
protected:
    LanguageTest() : MainMenuTest({"short-story", "tired", "two-locales"}) {
        // The base constructor has already started the game, so the running configuration is
        // copied, changed and set again.
        AppConfig config = App::Config();
        config.enabledLocales = {"en", "de"};
        App::SetCurrentConfig(config);
    }
};

TEST_F(LanguageTest, TheButtonStepsThroughTheLocalesAndRoundAgain) {
    TapAndWait("SettingsButton");
    TapAndWait("Language/Button");
    EXPECT_THAT(Texts(), Contains("Deutsch"));
    // From the last locale the step wraps round to the first.
    TapAndWait("Language/Button");
    EXPECT_EQ(Preferences::GetLocale(), "en");
}

TEST_F(MainMenuTest, ASignInEndsInAnUploadThoughTheSettingsCloseAndReopenMeanwhile) {
    // Holds the cloud's answer back for 300 frames, long enough to close the settings and open
    // them again while the sign-in is pending.
    host.services.Cloud().reading = {.delayFrames = 300};
    TapAndWait("SettingsButton");
    TapAndWait("GooglePlaySignInButton");
    TapAndWait("GameSettingsMenu/Panel/CloseButton");
    TapAndWait("SettingsButton");
    // The reopened menu has to pick up the sign-in in progress rather than offer a new one.
    EXPECT_TRUE(Sees("Contents/Wait"));
    // The upload appears as a file on the host's disk, and is given up to 60 seconds.
    EXPECT_TRUE(RunUntil([this] { return host.disk.Exists("Cloud/monolith.bin"); }, 60));
    EXPECT_THAT(Texts(), Contains("Sign out"));
}

TEST_F(MainMenuTest, ADoubleTapOnSignOutDoesNotSignInAgain) {
    TapAndWait("SettingsButton");
    TapOn("GooglePlaySignInButton");
    RunFor(5);
    ASSERT_THAT(Texts(), Contains("Sign out"));
    TapOn("GooglePlaySignInButton");
    // No time is run between the two taps. If the second were taken as a press on the new button,
    // the account would be signed in again and the text would read Sign out.
    TapOn("GooglePlaySignInButton");
    RunFor(5);
    EXPECT_THAT(Texts(), Contains("Sign in"));
}

TEST_F(MainMenuTest, VibrationAnswersOnlyWhenItIsSwitchedOn) {
    TapAndWait("SettingsButton");
    // Vibration starts switched on, so the first tap turns it off and the second on. RunUntil
    // tells whether the motor answered within a second, so the silent round waits that second out.
    for (const bool on : {false, true}) {
        TapOn("VibrationButton");
        EXPECT_EQ(RunUntil([this] { return host.haptics.Amplitude() == 127; }, 1), on);
    }
}

TEST_F(MainMenuTest, TheFifthPressOnTheTitleOpensTheConsoleOfADevelopmentBuildOnly) {
    for (const bool development : {true, false}) {
        // Set before the relaunch, so that the new launch starts with it; relaunching also gives
        // each round its own count of presses.
        options.development = development;
        Relaunch();
        GoTo(AppState::UI);
        RunFor(1);
        TapAndWait("BattleMenu/SettingsButton");
        for (int press = 1; press <= 5; ++press) {
            TapAndWait("ConsoleButton");
            // Checked after each press, so a console that opens early fails too, as does one that
            // opens in the other build.
            EXPECT_EQ(DebugConsole::IsVisible(), development && press == 5) << press;
        }
    }
}

TEST_F(MainMenuTest, VersionsCompareAsNumbersAsFarAsBothGo) {
    AppConfig config = App::Config();
    config.version = "1.2.3";
    App::SetCurrentConfig(config);
    // 1.2.10 is higher because 10 > 3, where comparing text would put it lower. In 1.3.b the
    // second part decides, so the letter is never reached.
    for (const char* higher : {"1.2.10", "1.3", "2", "1.3.b"})
        EXPECT_TRUE(AppUpdateManager::IsHigherThanAppVersion(higher)) << higher;
    for (const char* other : {"", "1.2.3", "1.2.3.1", "1.1.9", "1.2"})
        EXPECT_FALSE(AppUpdateManager::IsHigherThanAppVersion(other)) << other;
    // Here the comparison does reach the bad part: a letter, an empty part, digits with a letter
    // after them, or a number too large for a 32-bit integer. Each is refused with a single error.
    for (const char* broken : {"1.2.b", "1.2.", "1.9x", "99999999999"}) {
        EXPECT_FALSE(AppUpdateManager::IsHigherThanAppVersion(broken)) << broken;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error comparing version numbers")));
    }
}

TEST_F(MainMenuTest, ARequiredVersionOutlivesItsRemoteValue) {
    // The second launch finds no value in the remote configuration, yet the dialog has to appear,
    // so the requirement must have been kept from the first.
    for (const std::string_view values : {R"({"required-version": "99"})", "{}"}) {
        host.disk.Write("remote-config.json", AsBytes(values));
        Relaunch();
        AwaitScreen<AppUpdateDialog>();
        TapAndWait("AcceptButton");
        // Going through a run and back gives the dialog a chance to return, which it may not do
        // within the same launch.
        StartRun();
        GoTo(AppState::UI);
        RunFor(1);
        EXPECT_FALSE(IsOpen<AppUpdateDialog>()) << "once a launch";
    }
}

class PopUpTest : public MainMenuTest {
protected:
    // The default overlays of MainMenuTest, with the tutorial put behind the player as well.
    PopUpTest() : MainMenuTest({"small-account", "short-story", "tired", "past-tutorial"}) {}

    void GainLevel() {
        // Adds what the next level asks for; the pop-up has to be queued separately.
        User().AddXp(User().GetNextLevelXp());
        User().AddLevelUpMenuToStack();
        AwaitScreen<LevelUpMenu>();
    }
};

TEST_F(PopUpTest, ALevelIsPaidOnceHoweverItsPopUpEnds) {
    GainLevel();
    TapAndWait("LevelUpMenu/PressArea");
    EXPECT_TRUE(IsOpen<LevelUpMenu>()) << "the first press only skips";
    EXPECT_EQ(User().GetGem(), 10) << "paid as it opened";
    EXPECT_EQ(TextOf("TopBar/Inventory/Gem/Bar/Text"), "0") << "shown arriving as it closes";
    // Calls the handler directly, so all five presses arrive before the menu has had time to
    // close. The counter must still end at 10.
    for (int press = 0; press < 5; ++press) UiManager::Instance().Get<LevelUpMenu>()->OnClosePressed();
    RunFor(5);
    EXPECT_FALSE(IsOpen<LevelUpMenu>());
    EXPECT_EQ(TextOf("TopBar/Inventory/Gem/Bar/Text"), "10");

    GainLevel();
    // Relaunches with the pop-up still open. The total of 20 shows that the second 10 were saved
    // as it opened, and that the new launch neither shows the pop-up nor pays again.
    Relaunch();
    RunFor(3);
    EXPECT_FALSE(IsOpen<LevelUpMenu>());
    EXPECT_EQ(User().GetGem(), 20);
}

TEST_F(PopUpTest, AnUnlockedFeaturesIconFliesToItsButton) {
    ChapterManager::Instance().CheatTry(0.01f);
    AwaitScreen<UnlockMenu>();
    TapAndWait("UnlockMenu/PressArea");
    EXPECT_THAT(Texts(), Contains("Evolve Unlocked"));
    TapOn("UnlockMenu/PressArea");
    // The icon is still on its way until the menu closes, so its position is worth comparing only
    // after this.
    ASSERT_TRUE(RunUntil([] { return !IsOpen<UnlockMenu>(); }, 2));
    // The closed menu's object is still there, with its icon where the flight ended; both
    // positions are in world space.
    const Vec3 flown = UiManager::Instance().Get<UnlockMenu>()->Object().Child("Icon").Position();
    EXPECT_LT(glm::distance(flown, Menu("BottomBar/Buttons/EvolveButton/Contents/IconParent/Icon").Position()), 0.01f);
}

} // namespace
