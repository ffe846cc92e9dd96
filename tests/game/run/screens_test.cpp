/*
 * Opens the screens that come up over a run, such as the skill choice, chest, revive offer,
 * results and pause menu, and checks what they show, what they pay and whether the run stands
 * still. Time::Scale() ties them together: it is 0 while a choice or chest holds the run and 1
 * once nothing does. Screens open and close over several frames, so the tests wait for one, or let
 * time pass, before they tap or read. Rewards and prices are compared with the managers behind the
 * interface.
 */
#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/ui/overlays/flash.h"
#include "game/data/events/run_events.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/level/xp_manager.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/run/screens/chest/chest_menu.h"
#include "game/run/screens/hud/boss_bar.h"
#include "game/run/screens/hud/gem_bar.h"
#include "game/run/screens/hud/warning_group.h"
#include "game/run/screens/pause/pause_menu.h"
#include "game/run/screens/results/defeat_menu.h"
#include "game/run/screens/results/revive_menu.h"
#include "game/run/screens/results/victory_menu.h"
#include "game/run/screens/skills/upgrade_menu.h"
#include "game/skills/skill_manager.h"
#include "tests/support/screen_test.h"
#include "tools/playtest/driver/visible_interface.h"

#include <functional>
#include <set>

using testing::Contains;
using testing::Not;

namespace {

// Takes corners 0 and 2 as the lowest and highest points, which holds only for a rectangle that is
// not turned. WorldBounds below serves the others.
Rect WorldRect(const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.GetWorldCorners();
    return {Vec2(corners[0]), Vec2(corners[2])};
}

// The upright bounds of a rectangle however it is turned.
Rect WorldBounds(const RectTransform& rect) {
    const std::array<Vec3, 4> corners = rect.GetWorldCorners();
    // Starts from a corner and not from zero, which would stretch the bounds to the origin. A unit
    // square turned by 45 degrees ends up about 1.41 wide and high.
    Rect bounds{Vec2(corners[0]), Vec2(corners[0])};
    for (const Vec3& corner : corners) {
        bounds.min = glm::min(bounds.min, Vec2(corner));
        bounds.max = glm::max(bounds.max, Vec2(corner));
    }
    return bounds;
}

// The comparisons are strict, so rectangles that merely share an edge do not meet: spans of 0 to 1
// and 1 to 2 count as apart.
bool Meet(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class RunScreensTest : public ScreenTest {
protected:
    static UiManager& Interface() { return UiManager::Instance(); }

    // Weapons come first, then boosters. The list is a copy made at the time of the call, so a
    // test has to ask again after a change.
    static std::vector<SkillUiItem> Skills() {
        std::vector<SkillUiItem> skills = SkillManager::Instance().GetWeaponsUiData();
        std::ranges::copy(SkillManager::Instance().GetBoostersUiData(), std::back_inserter(skills));
        return skills;
    }
    // Taking one card raises this sum by one, whichever skill it belongs to, so a difference of
    // sums counts the cards applied.
    static int SkillLevels() {
        int levels = 0;
        for (const SkillUiItem& skill : Skills()) levels += skill.level;
        return levels;
    }
    // Measured from the drawn widths, not from XpManager, so it tells what the player sees even
    // where that differs from the count. A fill of 50 in a bar of 200 gives 0.25.
    static float XpBarShare() {
        const SceneObject& bar = Interface().Get<GemBar>()->Object().Child("Bar");
        return bar.Get<RectTransform>("Background/Fill").GetSize().x / bar.Get<RectTransform>().GetSize().x;
    }
    // The share refers to the present level's capacity: 1.2 fills an empty bar once and leaves 0.2
    // of that capacity for the next level.
    static void GainXp(float barShare) {
        XpManager::Instance().XpCollected(float(XpManager::Instance().GetXpBarCapacity()) * barShare);
    }
    static void SetGems(int gems) {
        UserManager& user = UserManager::Instance();
        // The old balance is spent first, so that the new one is exactly the number asked for. An
        // empty account has nothing to spend and skips this.
        if (user.GetGem() > 0) user.ConsumeGem(user.GetGem(), Place::UNKNOWN);
        user.AddGem(gems, Place::UNKNOWN, true);
    }
    // Leaves the app and is killed there, as a phone may do, and comes back to the saved run.
    void KillInBackgroundAndResume() {
        Engine::Current().SetInBackground(true);
        Step();
        Engine::Current().SetInBackground(false);
        RunFor(0.5);
        Launch();
        AwaitGameScene();
    }
    void OpenReviveOffer() {
        PlayerController::Instance().CheatDeath();
        AwaitScreen<ReviveMenu>();
    }
};

TEST_F(RunScreensTest, TheExperienceBarStaysFullUntilTheFirstCardTappedIsApplied) {
    GainXp(0.5f);
    RunFor(0.2);
    EXPECT_NEAR(XpBarShare(), 0.5f, 0.01f);
    const int levelsBefore = SkillLevels();
    // Together with the half bar from before this makes 1.1 bars, which is one level-up and a
    // rest.
    GainXp(0.6f);
    AwaitScreen<UpgradeMenu>();
    EXPECT_FLOAT_EQ(XpBarShare(), 1);
    EXPECT_EQ(Time::Scale(), 0);

    // Read before the tap, because the menu is gone afterwards. Index 1 is the card named "Card2".
    const SkillUiItem second = Interface().Get<UpgradeMenu>()->GetOpenChoices()[1];
    EXPECT_THAT(Texts(), Contains(UpgradeMenu::GetSkillName(second.name, second.skillType)));
    TapOn("Card2");
    // This tap and the button press after it come too late: the sum of levels may rise by one, not
    // by two or three.
    TapOn("Card3");
    Press(PadButton::LEFT);
    RunFor(1);
    EXPECT_EQ(SkillLevels(), levelsBefore + 1);
    // A card already states the level that the skill will have once it is taken, so nothing is
    // added here.
    EXPECT_THAT(Skills(), Contains(testing::AllOf(testing::Field(&SkillUiItem::id, second.id),
                                                  testing::Field(&SkillUiItem::level, second.level))));
    EXPECT_FALSE(IsOpen<UpgradeMenu>());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(XpBarShare(), XpManager::Instance().GetXpRatio(), 0.01f);
}

TEST_F(RunScreensTest, AChestPaysOnceThoughThePadButtonIsHeld) {
    const int levelsBefore = SkillLevels();
    int payments = 0;
    // Counts the changes and not the coins, because a second payout would be hard to tell from a
    // larger first one.
    EventManager::AddListener<Events::Game::CoinCountChange>(&Interface(), [&] { ++payments; });
    Interface().ShowChestPanel();
    // Pressed and not released, so this one button has to carry the screen from the closed chest
    // to its end while paying once.
    host.input.ReportButton(PadButton::SOUTH, true);
    RunFor(3);
    Tap({30, 640});
    EXPECT_EQ(host.audio.PlaysOf("chest-open").count, 0) << "a new player cannot skip";
    EXPECT_EQ(SkillLevels(), levelsBefore);

    RunFor(5);
    EXPECT_FALSE(IsOpen<ChestMenu>());
    EXPECT_EQ(payments, 1);
    // The sound plays once for each skill that the chest gives. Its count stands in for the number
    // of skills, which the test does not know beforehand.
    EXPECT_EQ(SkillLevels() - levelsBefore, host.audio.PlaysOf("chest-open").count);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunScreensTest, ChestsAndALevelUpThatComeTogetherOpenOneAfterAnother) {
    // Some of these leads let the level-up fall due in the chests' frame.
    for (int lead = 8; lead <= 13; ++lead) {
        SCOPED_TRACE(lead);
        StartRun();
        for (int chest = 0; chest < 2; ++chest) CollectibleGenerator::Instance().SetChest({});
        Step(lead);
        GainXp(1);

        // A multiset keeps its entries sorted, so the comparison at the end counts the answers and
        // leaves open which screen came first.
        std::multiset<std::string> answered;
        // Ends once no further screen has come up for 2 seconds, so a chest or choice that got
        // lost shows as a missing answer.
        while (RunUntil([] { return IsOpen<ChestMenu>() || IsOpen<UpgradeMenu>(); }, 2)) {
            RunFor(1);
            // Exactly one of the two may be open: both at once would make the values equal, just
            // as none would.
            ASSERT_NE(IsOpen<ChestMenu>(), IsOpen<UpgradeMenu>());
            if (IsOpen<ChestMenu>()) {
                TapOn("OpenButton");
                RunFor(8);
            }
            EXPECT_EQ(Time::Scale(), 0);
            // insert returns the place of the new entry, so the name that is recorded is also the
            // one that is tapped.
            TapOn(*answered.insert(IsOpen<ChestMenu>() ? "CollectButton" : "Card1"));
            RunFor(0.7);
        }
        EXPECT_THAT(answered, testing::ElementsAre("Card1", "CollectButton", "CollectButton"));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(RunScreensTest, NoChestOpensOverAVictory) {
    // A chest at the hero's feet opens its screen after a moment. The win arrives before that and
    // has to keep the screen away.
    CollectibleGenerator::Instance().SetChest({});
    RunFor(0.3);
    StoryManager::Instance().Win();
    AwaitScreen<VictoryMenu>();
    EXPECT_FALSE(IsOpen<ChestMenu>());
}

TEST_F(RunScreensTest, TheShakingChestNeverCoversItsCoinCounter) {
    Interface().ShowChestPanel();
    AwaitScreen<ChestMenu>();
    const SceneObject& main = Interface().Get<ChestMenu>()->Object().Child("Main");
    const SceneObject& icon = main.Child("Coins/Icon");
    // Whether the part of the chest is drawn over the coin icon where the two meet.
    const auto covers = [&](const VisibleInterface& visible, std::string_view part) {
        const SceneObject& chest = main.Child(part);
        const std::vector<SceneObject*>& drawn = visible.Targets();
        // The targets are listed in drawing order, so a part found behind the icon is painted over
        // it. If the icon is not drawn, the search starts at the end, finds nothing, and the
        // answer is false.
        const auto iconAt = std::ranges::find(drawn, &icon);
        return std::find(iconAt, drawn.end(), &chest) != drawn.end() &&
               Meet(WorldBounds(chest.Get<RectTransform>()), WorldBounds(icon.Get<RectTransform>()));
    };
    {
        const VisibleInterface closed;
        const auto& drawn = closed.Targets();
        // With the chest closed the icon may be missing from the drawn objects or hidden under the
        // front, but it must not be in plain view.
        EXPECT_TRUE(std::ranges::find(drawn, &icon) == drawn.end() || covers(closed, "ChestFront"))
            << "the counter shows on the closed chest";
    }

    TapOn("OpenButton");
    bool seen = false;
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        // Taken anew in each frame, since it lists what is drawn at that moment.
        const VisibleInterface visible;
        seen = seen || std::ranges::find(visible.Targets(), &icon) != visible.Targets().end();
        for (const std::string_view part : {"ChestTopClosed", "ChestFront"})
            EXPECT_FALSE(covers(visible, part)) << part << " over the coins at frame " << frame;
    }
    // Without this check the loop would also pass if the icon had never appeared.
    EXPECT_TRUE(seen);
}

TEST_F(RunScreensTest, AVeteranSkipsToTheChestsFullCoins) {
    // A victory makes this player a veteran, for whom a tap during the opening skips ahead. For a
    // new player the same tap does nothing.
    StoryManager::Instance().Win();
    AwaitScreen<VictoryMenu>();
    StartRun();
    Interface().ShowChestPanel();
    AwaitScreen<ChestMenu>();
    TapOn("OpenButton");
    RunFor(0.3);
    Tap({30, 640});
    ASSERT_TRUE(RunUntil([] { return Sees("CollectButton"); }, 2.2));
    RunFor(0.7);
    // Read while the screen still shows them. The number to compare with is known only after the
    // tap below has paid the coins into the run.
    const std::vector<std::string> texts = Texts();
    TapOn("CollectButton");
    EXPECT_GT(GameManager::Instance().GetCoin(), 0);
    EXPECT_THAT(texts, Contains(std::to_string(GameManager::Instance().GetCoin())));
}

TEST_F(RunScreensTest, TheReviveCostRisesWithTheStoryInTens) {
    StoryManager& story = StoryManager::Instance();
    EXPECT_EQ(ReviveMenu::GetGemCost(), 50);
    story.CheatTime(int(story.GetTotalTime() / 3));
    // A third of the way through the story the price has gone from 50 to 130, still a whole number
    // of tens.
    EXPECT_EQ(ReviveMenu::GetGemCost(), 130);
}

TEST_F(RunScreensTest, ExactlyEnoughGemsBuyTheRunsOnlyRevive) {
    // Equals the price at the start of a run, so the purchase must go through and leave a balance
    // of 0.
    SetGems(50);
    OpenReviveOffer();
    TapOn("GemButton");
    RunFor(1);
    EXPECT_EQ(UserManager::Instance().GetGem(), 0);
    EXPECT_TRUE(GameManager::Instance().IsPlaying());
    EXPECT_TRUE(Sees("PauseButton") && IsOpen<GemBar>());

    // These would pay for another revive, so the one already used is the sole reason why the
    // second death leads straight to defeat.
    SetGems(500);
    PlayerController::Instance().CheatDeath();
    AwaitScreen<DefeatMenu>();
    EXPECT_FALSE(IsOpen<ReviveMenu>());
}

TEST_F(RunScreensTest, OneGemShortLeavesOnlyTheAd) {
    // One below the starting price of 50.
    SetGems(49);
    OpenReviveOffer();
    EXPECT_FALSE(Sees("GemButton"));
    EXPECT_TRUE(Sees("AdButton"));
}

TEST_F(RunScreensTest, AnUnansweredOfferEndsInDefeatAfterItsCountdown) {
    SetGems(50);
    OpenReviveOffer();
    // The offer must still stand after 10 seconds; the wait for the defeat screen then covers the
    // end of the countdown.
    RunFor(10);
    EXPECT_FALSE(IsOpen<DefeatMenu>());
    AwaitScreen<DefeatMenu>();
    // The player could have paid, but letting the time run out must not spend anything.
    EXPECT_EQ(UserManager::Instance().GetGem(), 50);
}

TEST_F(RunScreensTest, VictoryPaysAsItOpensAndRevealsEveryReward) {
    GameManager::Instance().AddCoin(70);
    const int64_t coinsBefore = UserManager::Instance().GetCoin();
    Interface().ShowBossBar(1);
    RunFor(0.5);
    TimescaleManager::Instance().SetGameplayTimescale(0.1f); // the flash keeps to real time, and is over by then
    StoryManager::Instance().Win();
    Interface().HideBossBar();
    ASSERT_TRUE(RunUntil(IsOpen<VictoryMenu>, 3));
    EXPECT_FALSE(Interface().Get<Flash>()->Object().IsActiveSelf());
    // Read as soon as the screen is open and compared again after "ConfirmButton": the payout
    // belongs to the opening, and confirming adds nothing.
    const int64_t coins = UserManager::Instance().GetCoin();
    // At least the 70 picked up, because the chapter adds coins of its own.
    EXPECT_GE(coins, coinsBefore + 70);
    EXPECT_FALSE(IsOpen<GemBar>() || IsOpen<BossBar>());

    RunFor(2);
    const SceneObject& views = Interface().Get<VictoryMenu>()->Object().Child("Panel/Rewards/Items");
    EXPECT_GT(views.ChildCount(), 0);
    // Each tile lands with one thud, so equal counts mean that every reward has been revealed.
    EXPECT_EQ(host.audio.PlaysOf("reward-menu-thud").count, views.ChildCount());
    // The coins picked up and the chapter's own show as one tile of both.
    std::vector<std::string> counts;
    for (const SceneObject* tile : views.Children()) counts.push_back(tile->Get<Text>("Count").GetText());
    // If the account went from 100 to 220, one tile would have to read "x 120": the 70 picked up
    // and 50 from the chapter.
    EXPECT_THAT(counts, Contains(Format("x {0}", coins - coinsBefore)));
    TapOn("ConfirmButton");
    EXPECT_EQ(UserManager::Instance().GetCoin(), coins);
    AwaitGameScene();
    EXPECT_FALSE(IsOpen<VictoryMenu>());
}

// A row of rewards leaves no empty row below it, and the title names the planet as the home screen does.
TEST_F(RunScreensTest, TheResultPanelNamesThePlanetAndFitsItsWellToTheRewards) {
    const int chapter = ChapterManager::Instance().GetChapterNumber();
    StoryManager::Instance().Win();
    ASSERT_TRUE(RunUntil(IsOpen<VictoryMenu>, 3));
    RunFor(2);
    const SceneObject& panel = Interface().Get<VictoryMenu>()->Object().Child("Panel");
    EXPECT_EQ(panel.Get<Text>("ChapterTitle").GetText(),
              Format("{0}. {1}", chapter, ChapterManager::GetChapterName(chapter)));
    const int rewards = panel.Child("Rewards/Items").ChildCount();
    ASSERT_GT(rewards, 0);
    // The height limit below is meant for a single row, so the test stops here if the rewards
    // could need a second one.
    ASSERT_LE(rewards, 4);
    const Rect well = WorldRect(panel.Get<RectTransform>("Rewards"));
    const Rect kills = WorldRect(panel.Get<RectTransform>("KillCount"));
    const Rect top = WorldRect(panel.Get<RectTransform>("Ribbon"));
    EXPECT_LT(well.Size().y, 2 * 96);
    // World y grows upwards, so these two checks put the kill count above the well and the ribbon
    // above the kill count, with no overlap.
    EXPECT_GT(kills.min.y, well.max.y);
    EXPECT_GT(top.min.y, kills.max.y);
    for (const SceneObject* tile : panel.Child("Rewards/Items").Children()) {
        const Vec2 centre = WorldRect(tile->Get<RectTransform>()).Center();
        EXPECT_TRUE(centre.y > well.min.y && centre.y < well.max.y);
    }
}

TEST_F(RunScreensTest, LeavingBeforeTheVictoryScreenDropsIt) {
    // The screen has been asked for but is not open yet when the state changes. The second that
    // follows gives a late opening time to show itself.
    Interface().ShowWinMenu();
    GoTo(AppState::UI);
    RunFor(1);
    EXPECT_FALSE(IsOpen<VictoryMenu>());
}

TEST_F(RunScreensTest, AChoiceLeftOpenIsOfferedAgainInTheResumedRunAndOnlyOnce) {
    GainXp(1.2f);
    AwaitScreen<UpgradeMenu>();
    const int level = XpManager::Instance().GetXpLevel();
    const float xp = XpManager::Instance().GetXpCount();
    const int skillLevels = SkillLevels();
    KillInBackgroundAndResume();
    AwaitScreen<UpgradeMenu>();
    EXPECT_EQ(XpManager::Instance().GetXpLevel(), level);
    // The save holds whole numbers, so the fraction of the experience may be lost on the way.
    EXPECT_NEAR(XpManager::Instance().GetXpCount(), xp, 1);
    EXPECT_EQ(SkillLevels(), skillLevels);

    TapOn("Card1");
    RunFor(1);
    // The answer has to be saved along with the skill. If the choice were still pending in the
    // file, the next launch would give a second card for the same level.
    KillInBackgroundAndResume();
    RunFor(2);
    EXPECT_FALSE(IsOpen<UpgradeMenu>());
    EXPECT_EQ(XpManager::Instance().GetXpLevel(), level);
    EXPECT_EQ(SkillLevels(), skillLevels + 1);
}

TEST_F(RunScreensTest, AChestLeftOpenComesBackWithTheResumedRun) {
    CollectibleGenerator::Instance().SetChest({});
    AwaitScreen<ChestMenu>();
    // The chest still counts while its screen is open, which lets the save bring it back. No coins
    // have been paid by then, as the last check shows.
    EXPECT_EQ(CollectibleGenerator::Instance().GetChestCount(), 1);
    KillInBackgroundAndResume();
    EXPECT_EQ(CollectibleGenerator::Instance().GetChestCount(), 1);
    EXPECT_EQ(GameManager::Instance().GetCoin(), 0);
}

TEST_F(RunScreensTest, LosingTheFocusPausesARunButNotAChoiceOrTheMenus) {
    const auto leaveAndReturn = [this] {
        Engine::Current().SetInBackground(true);
        Step();
        Engine::Current().SetInBackground(false);
        RunFor(1);
    };
    leaveAndReturn();
    // The button belongs to the pause menu, so this step relies on the loss of focus having opened
    // it.
    TapOn("ResumeButton");
    // The choice already holds the run still, so leaving the app now must not put a pause menu on
    // top of it.
    Interface().ShowUpgradeMenu();
    leaveAndReturn();
    EXPECT_FALSE(IsOpen<PauseMenu>());
    GoTo(AppState::UI);
    leaveAndReturn();
    EXPECT_FALSE(IsOpen<PauseMenu>());
}

// The hero's pause button still answers while a choice fades in, and a choice may come up in a pause or as the run
// resumes from one: the run goes on only once both the pause menu and the choice have closed.
TEST_F(RunScreensTest, ARunStaysStillUnderAChoiceWhateverThePauseMenuDoes) {
    const auto pause = [this] {
        // Sent as an event and not as a tap, so that a pause can also come while the choice covers
        // the pause button.
        EventManager::Call<Events::Game::Pause>();
        AwaitScreen<PauseMenu>();
    };
    const auto resume = [this] { TapOn("ResumeButton"); };
    // Does not wait for the menu, so the step that follows it meets a choice that is only just
    // coming up.
    const auto choose = [] { Interface().ShowUpgradeMenu(); };
    const std::pair<const char*, std::function<void()>> orders[] = {
        {"paused over the choice", [&] { choose(), pause(), resume(); }},
        {"chosen in a pause", [&] { pause(), choose(), resume(); }},
        {"chosen as the run resumes, paused and kept from going home",
         [&] {
             // One frame after the tap on resume the pause menu may still be on its way out when
             // the choice arrives.
             pause(), resume(), Step();
             choose(), pause();
             // Going home asks for a confirmation first. "StayButton" leads back to the pause
             // menu, which then still has to be closed.
             TapOn("HomeButton");
             TapOn("StayButton");
             RunFor(0.5);
             resume();
         }},
    };
    // All the orders share one run, so each has to end with its choice answered and time running
    // before the next begins.
    for (const auto& [what, order] : orders) {
        SCOPED_TRACE(what);
        order();
        RunFor(1);
        EXPECT_TRUE(IsOpen<UpgradeMenu>());
        // The pause menu has been resumed from by now, so the choice alone must keep the time at
        // 0.
        EXPECT_EQ(Time::Scale(), 0);
        TapOn("Card1");
        RunFor(1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(RunScreensTest, LosingTheFocusAsARunBeginsLeavesNoPauseMenuOverIt) {
    GoTo(AppState::UI);
    GameManager::Instance().StartGame(GameMode::CHAPTER, 1, 0, false);
    ASSERT_TRUE(RunUntil([] { return GameStateManager::Instance().GetGameState() == AppState::GAME; }, 5));
    // The state is already GAME while the run is not yet playing. The focus is lost in just this
    // gap, where a pause request could outlast the start.
    ASSERT_FALSE(GameManager::Instance().IsPlaying());
    // No frame passes between leaving and returning, so the game has to cope with both before its
    // next update.
    Engine::Current().SetInBackground(true);
    Engine::Current().SetInBackground(false);
    AwaitGameScene();
    EXPECT_FALSE(IsOpen<PauseMenu>());
}

TEST_F(RunScreensTest, ThePauseMenuListsTheSkillsAndTheirShareOfTheDamage) {
    SkillManager::Instance().UpgradeTo(WeaponType::KNIFE, 3);
    TapOn("PauseButton");
    AwaitScreen<PauseMenu>();
    // A level is shown as that many lit stars: at level 3 the third is active and the fourth is
    // not.
    EXPECT_TRUE(Sees("Weapons/Items/Slot1/Full/Stars/Container/Star3/Active"));
    EXPECT_FALSE(Sees("Weapons/Items/Slot1/Full/Stars/Container/Star4/Active"));
    EXPECT_TRUE(Sees("Weapons/Items/Slot2/Empty") && Sees("Boosters/Items/Slot1/Empty"));
    TapOn("StatsButton");
    RunFor(0.8);
    // Slot 2 is empty, so there is one weapon and one share. No damage has been dealt yet, and the
    // share must read as zero instead of the outcome of 0 / 0.
    EXPECT_THAT(Texts(), Contains("%0.0").Times(1));
}

// A screen that pauses the run covers the banner, which then shows for the rest of its time.
TEST_F(RunScreensTest, AWarningWaitsOutAPauseUnseenButItsAlarmDoesNot) {
    Interface().Show<WarningGroup>(true, true, 1, {"Boss Assault!", 3});
    TimescaleManager::Instance().Pause();
    RunFor(5);
    // Still open after 5 seconds of pause, although it closes within 3.6 seconds of running time
    // below: the pause stops its clock.
    EXPECT_TRUE(IsOpen<WarningGroup>());
    EXPECT_THAT(Texts(), Not(Contains("Boss Assault!")));
    // The alarm goes by another clock and has finished its three plays while the banner was out of
    // sight.
    EXPECT_EQ(host.audio.PlaysOf("alarm").count, 3);
    TimescaleManager::Instance().Resume();
    RunFor(0.5);
    EXPECT_THAT(Texts(), Contains("Boss Assault!"));
    RunFor(3.1);
    EXPECT_FALSE(IsOpen<WarningGroup>());
}

} // namespace
