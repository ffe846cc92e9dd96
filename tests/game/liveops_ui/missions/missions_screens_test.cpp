/*
 * Checks the mission screen and the login event screen. Two fill calculations run on plain data;
 * the MissionScreens tests drive the running app from a home screen that the fixture has first
 * cleared of announcements. They open a screen by its home button, change progress through taps,
 * manager calls or game events, and compare the managers' data with what the scene shows.
 * AwaitScreen comes before a screen's object is fetched, and a claim made by a tap leads through
 * the reward screen, which lies over the menu until it is tapped away.
 */
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/mission_events.h"
#include "game/liveops/daily/daily_reward_manager.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops/missions/mission_handler.h"
#include "game/liveops/missions/start_days_missions_manager.h"
#include "game/liveops_ui/missions/login_event_menu.h"
#include "game/liveops_ui/missions/login_event_tab_button.h"
#include "game/liveops_ui/missions/mission_menu.h"
#include "game/liveops_ui/missions/mission_menu_item.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/popups/chapter_unlock_menu.h"
#include "game/menus/popups/level_up_menu.h"
#include "game/menus/popups/unlock_menu.h"
#include "game/menus/tutorials/ui_tutorial.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"
#include "tests/support/screen_test.h"
#include "tools/playtest/driver/visible_interface.h"

using testing::Contains;

namespace {

TEST(MissionFills, AreSharesOfTheirBarsKeptWithinIt) {
    MissionChestsUiData chests;
    // Eight chests need 10, 20 and so on up to 80 points, and the bar's full length stands for the
    // last one: 25 points fill 25/80 = 0.3125, and 200 points stop at 1.
    for (int required = 10; required <= 80; required += 10) chests.items.push_back({.required = required});
    const std::pair<int, float> points[] = {{0, 0}, {25, 0.3125f}, {20, 0.25f}, {79, 0.9875f}, {80, 1}, {200, 1}};
    for (const auto& [obtained, fill] : points) {
        chests.obtained = obtained;
        EXPECT_FLOAT_EQ(LoginEventMenu::GetBarFill(chests), fill) << obtained;
    }
    // The triples are obtained, required and expected fill. 3 of 4 gives 0.75, 7 of 5 is held at
    // 1, and a negative count is held at 0.
    const std::array<float, 3> rows[] = {{0, 5, 0}, {3, 4, 0.75f}, {5, 5, 1}, {7, 5, 1}, {-2, 5, 0}};
    for (const auto& [obtained, required, fill] : rows)
        EXPECT_FLOAT_EQ(MissionMenuItem::GetFill(obtained, required), fill) << obtained << "/" << required;
}

// The menus of the small account, with the test's small mission groups and the shipped login event.
class MissionScreens : public ScreenTest {
protected:
    // Leaves the home screen with nothing over its buttons. The loop ends after three passes in a
    // row, of one second each, without an announcement or a tour; one that appears sets the count
    // back to 0, since a pop-up may follow another after a pause.
    MissionScreens() : ScreenTest({"small-account", "missions"}) {
        GoTo(AppState::UI);
        ChapterManager::Instance().CheatTry(1); // which unlocks both
        GoTo(AppState::UI);
        // Through what the win announces, and the tours that follow.
        for (int quiet = 0; quiet < 3;) {
            RunFor(1);
            // Read before the tap, so a pass that closes an announcement still counts as noisy and
            // three more seconds must go by. The tutorial is asked about again at the end of the
            // pass, so a tour that its skip button closes at once does not reset the count.
            const bool isAnnouncing = IsOpen<UnlockMenu>() || IsOpen<ChapterUnlockMenu>() || IsOpen<LevelUpMenu>();
            if (IsOpen<UiTutorial>())
                TapOn("UiTutorial/SkipButton");
            else if (isAnnouncing)
                Tap({288, 1000});
            quiet = isAnnouncing || IsOpen<UiTutorial>() ? 0 : quiet + 1;
        }
    }

    static DefaultMissionsManager& Standing() { return DefaultMissionsManager::Instance(); }
    // Needs a mission menu that has already been shown, since the result of Get is used without a
    // check. Tests therefore await the screen first.
    static SceneObject& Missions() { return UiManager::Instance().Get<MissionMenu>()->Object(); }
    static int RowCount(const char* panel) {
        return Missions().Child(panel).Child("Scroll View/Viewport/Content").ChildCount();
    }
    // Taps a button of one of the tab's rows.
    void TapRow(const char* panel, int index, const char* button) {
        // The index is the row's present place in the list, not a fixed mission: a claimed row
        // moves down, so index 0 can mean another mission after a claim.
        const SceneObject& row = Missions().Child(panel).Child("Scroll View/Viewport/Content").Child(index);
        // The tap goes to a point on the screen, as a player's would, so the row must be in view
        // with nothing lying over it.
        Tap(VisibleInterface::CenterOf(row.Child(button)));
    }
    // IsActiveSelf reads the badge's own flag and not those of its parents. This is what lets a
    // test ask about a badge inside a panel that is itself hidden.
    static bool Badge(const char* path) { return Missions().Child(path).Child("UINotification").IsActiveSelf(); }
};

TEST_F(MissionScreens, TheHomeButtonsOpenTheirScreensWithTheirBadges) {
    EXPECT_TRUE(Sees("MissionsButton/Notification")) << "the login counts at once";
    EXPECT_TRUE(Sees("LoginEventButton/Notification"));
    TapOn("MissionsButton");
    AwaitScreen<MissionMenu>();
    EXPECT_EQ(UiManager::Instance().Get<MissionMenu>()->GetTabState(), MissionMenu::State::DAILIES);
    EXPECT_EQ(RowCount("Panel/DailiesPanel"), 3);
    EXPECT_THAT(Texts(), Contains("Log in"));
    // A change of a hidden tab's group rebuilds it and its badges.
    EXPECT_FALSE(Badge("Panel/WeekliesButton"));
    EventManager::Call(Events::Game::MissionTaskDone(MissionType::BATTLE_BOSS_KILL, 1));
    // Zero points leave the weekly total as it was; the call is made for the change that it
    // announces, which redraws the weekly tab after the boss kill.
    Standing().AddWeeklyXp(0);
    EXPECT_TRUE(Badge("Panel/WeekliesButton"));
    // The weekly tab has a second button inside its own panel, still hidden here, and both must
    // carry the badge.
    EXPECT_TRUE(Badge("Panel/WeekliesPanel/WeekliesButton"));
    TapOn("Panel/WeekliesButton");
    EXPECT_TRUE(Missions().Child("Panel/WeekliesPanel").IsActiveSelf());
    EXPECT_FALSE(Missions().Child("Panel/DailiesPanel").IsActiveSelf());

    TapOn("MissionMenu/CloseButton");
    RunFor(1);
    TapOn("MissionsButton");
    AwaitScreen<MissionMenu>();
    EXPECT_TRUE(Missions().Child("Panel/DailiesPanel").IsActiveSelf()) << "it opens on the daily tab";
}

// The longest name is not set smaller than the others: each fits its tab at the size that they share.
TEST_F(MissionScreens, TheTabsNamesShareOneSize) {
    TapOn("MissionsButton");
    AwaitScreen<MissionMenu>();
    const float size = Missions().Get<Text>("Panel/DailiesButton/Label").GetFontSize();
    for (const char* tab : {"Panel/DailiesButton", "Panel/WeekliesButton", "Panel/AchievementsButton",
                            "Panel/AchievementsPanel/AchievementsButton"}) {
        const Text& label = Missions().Get<Text>(std::string(tab) + "/Label");
        EXPECT_EQ(label.GetFontSize(), size) << tab;
        // Equal font sizes alone would not show that the names fit. The preferred width is what
        // the text asks for at this size, so a match within one unit means that it was given the
        // room.
        EXPECT_NEAR(label.GetBounds().Width(), label.GetPreferredWidth(), 1) << tab << " is shrunk to fit";
    }
}

TEST_F(MissionScreens, AClaimGoesThroughTheRewardScreenAndItsPointsReachTheGroup) {
    TapOn("MissionsButton");
    AwaitScreen<MissionMenu>();
    // Taken before the claim, because the account already owns gems and the test is about the one
    // that is added.
    const int64_t gems = UserManager::Instance().GetGem();
    TapRow("Panel/DailiesPanel", 0, "CompletedButton"); // the login, first of the two that are done
    AwaitScreen<RewardMenu>();
    EXPECT_EQ(Standing().GetDailyXp(), 5) << "granted as the reward screen opens";
    const Text& counter = Missions().Get<Text>("Panel/DailiesPanel/RewardBar/Icon/Text");
    // The first tap cuts the reveal short and the second, after a short wait, collects. The three
    // seconds that follow leave time for the particles to reach the counter.
    Tap({288, 1200});
    RunFor(0.2);
    Tap({288, 1200});
    RunFor(3);
    // The same 5 as before the taps: collecting plays the flight and does not pay a second time.
    EXPECT_EQ(Standing().GetDailyXp(), 5);
    EXPECT_EQ(UserManager::Instance().GetGem() - gems, 1);
    EXPECT_EQ(counter.GetText(), "5");
    // The claimed row went down the list.
    const MissionUiData daily = Standing().GetDailyUiData();
    // The manager's own list is sorted this way, so the screen's row order comes from the data.
    // That is why index 0 below is now the play mission.
    EXPECT_EQ(daily.tasks.items.back().type, MissionType::LOGIN);
    EXPECT_EQ(daily.tasks.items.back().status, MissionStatus::CLAIMED);

    // The play's 10 points open the first chest, which the bar shows in its second slot: the last chest takes the
    // first.
    TapRow("Panel/DailiesPanel", 0, "CompletedButton");
    // The group now stands at 5 + 10 = 15 points.
    AwaitScreen<RewardMenu>();
    Tap({288, 1200});
    RunFor(0.2);
    Tap({288, 1200});
    RunFor(2);
    EXPECT_TRUE(
        Missions().Child("Panel/DailiesPanel/RewardBar/ChestBarGroups/Chest4/ChestBackground/Glow").IsActiveSelf());
    TapOn("DailiesPanel/RewardBar/ChestBarGroups/Chest4/ChestBackground/ChestClosed");
    AwaitScreen<RewardMenu>();
    // The bar object tapped is called Chest4, yet the entry claimed is 0: slots are named by their
    // place in the scene and not by the index in the data.
    EXPECT_EQ(Standing().GetDailyUiData().chests.items.at(0).status, MissionStatus::CLAIMED);
}

TEST_F(MissionScreens, AGoButtonClosesTheScreenAndOpensItsTab) {
    TapOn("MissionsButton");
    AwaitScreen<MissionMenu>();
    TapRow("Panel/DailiesPanel", 2, "OnGoingButton"); // evolving, after the two that are done
    RunFor(1);
    EXPECT_FALSE(IsOpen<MissionMenu>());
    EXPECT_EQ(MainMenu::Instance().GetState(), MainMenu::State::EVOLVE);
}

// As the tab's own button: a tab that is still locked says what opens it.
TEST_F(MissionScreens, AGoButtonToALockedTabSaysWhatOpensIt) {
    // Stops the test at once if the account has equipment open, since the button would then change
    // tabs and the checks below would say nothing about a locked one.
    ASSERT_FALSE(UnlockManager::IsUnlocked(EquipmentManager::UNLOCKABLE_NAME));
    TapOn("MissionsButton");
    AwaitScreen<MissionMenu>();
    MissionMenuItem& row =
        Missions().Child("Panel/DailiesPanel/Scroll View/Viewport/Content").Child(0).Get<MissionMenuItem>();
    // A mission made up for the test, written into a row that is already on the screen, so the
    // test needs no equipment mission in the small groups.
    MissionTaskItemUiData data;
    data.type = MissionType::EQUIPMENT_UPGRADE;
    data.reward = MakeItem(ItemType::GEM, 1);
    data.required = 1;
    data.relatedMenu = MissionTab::EQUIPMENT;
    row.Init(data);
    // Called directly, because the row's contents were swapped by hand and the test is about what
    // the handler does.
    row.OnOnGoingButtonPressed();
    RunFor(1);
    // The tab from before the press is still the current one, so the refusal comes without a
    // change of tabs.
    EXPECT_EQ(MainMenu::Instance().GetState(), MainMenu::State::BATTLE);
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("unlock Equipment")));
}

TEST_F(MissionScreens, TheEventOpensItsDaysOneAfterAnother) {
    // Two full days open days 2 and 3 beside the first; the extra minute puts the clock clearly
    // past the boundary.
    host.clock.MoveWallClock(TimeSpan::FromDays(2).TotalSeconds() + 60);
    DailyRewardManager::Instance().OnDayClaim(true); // or its pop-up would greet the player
    RunFor(2);
    TapOn("LoginEventButton");
    AwaitScreen<LoginEventMenu>();
    LoginEventMenu& menu = *UiManager::Instance().Get<LoginEventMenu>();
    // Writes the seven tabs as one digit each, in day order: 2 is the chosen day, 1 an open one
    // and 0 a locked one. So 2110000 reads as day 1 chosen, days 2 and 3 open. Tabs are found by
    // name because choosing a day changes their order among the siblings.
    const auto states = [&] {
        std::string text;
        for (int day = 1; day <= 7; ++day)
            text += std::to_string(static_cast<int>(
                menu.Object().Get<LoginEventTabButton>(Format("Panel/TabButtons/Day{0}", day)).GetCurrentState()));
        return text;
    };
    EXPECT_EQ(states(), "2110000");
    menu.SetDay(5);
    // SetDay turns down a locked day without a change, so the first stays chosen.
    EXPECT_EQ(menu.GetCurrentDay(), 1) << "a locked day";
    menu.SetDay(3);
    EXPECT_EQ(states(), "1120000");
    // Later siblings are drawn over earlier ones, and 6 is the last index of seven tabs.
    EXPECT_EQ(menu.Object().Child("Panel/TabButtons").Child(6).Name(), "Day3") << "the chosen day lies on top";
    EXPECT_THAT(Texts(), Contains("Reach player Lv.3"));

    // A claim on the first day leaves the chosen day's rows.
    StartDaysMissionsManager::Instance().GetDayGroup(0).OnMissionClicked(MissionType::LOGIN, true);
    // Day groups count from 0 and the screen's days from 1, so group 0 is day 1 while day 3 is on
    // show. The claim must redraw without jumping to the day that it belongs to.
    EXPECT_THAT(Texts(), Contains("Reach player Lv.3"));
    EXPECT_EQ(menu.GetCurrentDay(), 3);

    TapOn("LoginEventMenu/CloseButton");
    RunFor(1);
    TapOn("LoginEventButton");
    AwaitScreen<LoginEventMenu>();
    EXPECT_EQ(states(), "2110000") << "it opens on the first day";
}

// Progress comes while the screen is closed, and shows as it opens again: a task done is there to claim.
TEST_F(MissionScreens, TheEventShowsWhatWasDoneWhileItWasClosed) {
    TapOn("LoginEventButton");
    AwaitScreen<LoginEventMenu>();
    // Claiming the first step puts the mission's next one in its place. The count carries over, so
    // one play already done reads as 1 of 3.
    StartDaysMissionsManager::Instance().GetDayGroup(0).OnMissionClicked(MissionType::BATTLE_CHAPTER_PLAY, true);
    EXPECT_THAT(Texts(), Contains("1/3")) << "its next step";
    TapOn("LoginEventMenu/CloseButton");
    RunFor(1);
    // Sent while the menu is closed. The two plays add to the one already counted, 1 + 2 = 3, so
    // the row must be filled anew on opening and not keep its old text.
    EventManager::Call(Events::Game::MissionTaskDone(MissionType::BATTLE_CHAPTER_PLAY, 2));
    TapOn("LoginEventButton");
    AwaitScreen<LoginEventMenu>();
    EXPECT_THAT(Texts(), Contains("3/3"));
    EXPECT_THAT(Texts(), testing::Not(Contains("1/3")));
}

TEST_F(MissionScreens, TheEventsChestsClaimShowTheirContentsAndTheFinalPiece) {
    TapOn("LoginEventButton");
    AwaitScreen<LoginEventMenu>();
    SceneObject& menu = UiManager::Instance().Get<LoginEventMenu>()->Object();
    SceneObject& first = menu.Child("Panel/Main/RewardBar/Rewards/0/Chest");
    TapOn("Rewards/0/Chest/Chest");
    EXPECT_TRUE(first.Child("Info").IsActiveSelf()) << "a chest not yet reached shows its contents";
    // A tap away from the chest closes its bubble.
    Tap({288, 200});
    RunFor(0.2);
    EXPECT_FALSE(first.Child("Info").IsActiveSelf());

    SceneObject& final = menu.Child("Panel/Main/RewardBar/FinalReward/Chest");
    // The last reward shows the equipment piece itself in place of a closed chest.
    EXPECT_TRUE(final.Child("Chest/Equipment").IsActiveSelf());
    EXPECT_FALSE(final.Child("Chest/Closed").IsActiveSelf());

    // Twenty points are enough for the first chest. From here a tap on the same object claims,
    // where before it showed the contents.
    StartDaysMissionsManager::Instance().AddStartDaysXp(20);
    EXPECT_TRUE(first.Child("Chest/Glow").IsActiveSelf());
    TapOn("Rewards/0/Chest/Chest");
    AwaitScreen<RewardMenu>();
    EXPECT_EQ(StartDaysMissionsManager::Instance().GetUiData().chests.items[0].status, MissionStatus::CLAIMED);
    // The reward screen must be gone before the chest beneath can be tapped again.
    Tap({288, 1200});
    RunFor(0.2);
    Tap({288, 1200});
    RunFor(2);
    EXPECT_TRUE(first.Child("Chest/Open").IsActiveSelf());
    TapOn("Rewards/0/Chest/Chest");
    EXPECT_TRUE(first.Child("Info").IsActiveSelf()) << "a claimed chest still shows what it gave";
}

} // namespace
