/*
 * Runs guided tours over the real menus and checks their order, the ways out of them, where the
 * hand and the line of text lie, and what is saved. A test builds steps whose start and end
 * actions write to a shared log, registers them as a tutorial that may start at once, and then
 * taps or waits. The log shows which actions ran and in what order, while the state of UiTutorial
 * shows whether the tour still covers the screen.
 */
#include "engine/assets/string_tables.h"
#include "engine/core/format.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/tutorials/tutorial_cue.h"
#include "game/menus/tutorials/ui_tutorial.h"
#include "game/menus/tutorials/ui_tutorial_manager.h"
#include "tests/game/menus/menu_test.h"

namespace {

// Step means a tutorial step in here and hides the fixture's function of that name, so these tests
// pass time with RunFor and TapAndWait.
class TutorialTest : public MenuTest {
protected:
    using Step = MenuTutorial::Step;

    static constexpr const char* TAB = "Canvas/MainMenu/BottomBar/Buttons/BattleButton/Contents/IconParent";
    static constexpr const char* START = "Canvas/MainMenu/Menus/BattleMenu/StartButton";

    Step Logged(const std::string& name, const std::string& path = TAB) {
        return Step::Press(
            Step::Type::FOCUSED, path, [this, name] { calls.push_back("init " + name); },
            [this, name] { calls.push_back("end " + name); });
    }

    // A tutorial is remembered by its name and not shown twice, so a test that runs several needs
    // a new name for each. The log is not cleared here.
    void Run(std::vector<Step> steps, const std::string& name = "tour") {
        UiTutorialManager::Instance().AddTutorial(
            name, [] { return true; }, std::move(steps), 0);
        RunFor(1);
    }

    std::vector<std::string> calls;
};

TEST_F(TutorialTest, EachStepWaitsForItsOwnButtonAndTheTutorialShowsOnlyOnce) {
    Step absent = Logged("b");
    // The condition is false, so the step is passed over without its start or its end action:
    // after "end a" the log goes straight on to "init c".
    absent.existCondition = [] { return false; };
    Run({Logged("a"), absent, Logged("c")});
    EXPECT_THAT(calls, ElementsAre("init a"));
    EXPECT_ANY_THROW(TapOn("BattleMenu/StartButton")) << "the rest of the screen is covered";

    TapAndWait(TAB);
    EXPECT_ANY_THROW(TapOn(TAB)) << "the hole is still closing in";
    RunFor(0.5);
    TapAndWait(TAB);
    RunFor(1);
    EXPECT_THAT(calls, ElementsAre("init a", "end a", "init c", "end c"));
    EXPECT_FALSE(IsOpen<UiTutorial>());

    Relaunch();
    Run({Logged("again")});
    EXPECT_FALSE(IsOpen<UiTutorial>());
}

TEST_F(TutorialTest, EveryWayOutRunsTheRemainingEndActionsOnceAndFreesTheMenus) {
    // Leaving at the first step runs the end actions of both steps but not the start of the
    // second. The exchange empties the log, so every way out is compared from a clean start.
    const auto expectLeft = [this] {
        RunFor(1.5);
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("init a", "end a", "end b"));
        EXPECT_FALSE(IsOpen<UiTutorial>());
        EXPECT_NO_THROW(TapOn(TAB));
    };
    Run({Logged("a"), Logged("b")}, "skipped");
    TapOn("UiTutorial/SkipButton");
    expectLeft();

    Run({Logged("a"), Logged("b")}, "ignored");
    for (int tap = 0; tap < UiTutorial::BACKGROUND_TAP_SKIP_COUNT; ++tap) Tap({100, 640});
    expectLeft();

    // No object has this path, whereas the "hidden" tour below names one that exists but is not
    // active. Both log an error and must still leave the menus usable.
    Run({Logged("a", "Canvas/Nowhere"), Logged("b")}, "lost");
    expectLeft();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Exception in tutorial \"lost\" step 1: ")));

    Run({Logged("a", "Canvas/RewardMenu/Background"), Logged("b")}, "hidden");
    expectLeft();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("step 1: Target button not active")));
}

// A button laid out against the right of its row has its pivot there.
TEST_F(TutorialTest, TheHoleAndTheHandFrameTheMiddleOfTheTargetWhereverItsPivotLies) {
    SceneObject& menus = UiManager::Instance().Object();
    RectTransform& target = menus.Child(TAB).Get<RectTransform>();
    target.SetPivot({1, 0});
    const std::array<Vec3, 4> corners = target.GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the middle. The target's own
    // position would not do, as it now lies at the pivot, in a corner.
    const Vec2 middle = Vec2(corners[0] + corners[2]) / 2.0f;
    Run({Logged("a")});
    SceneObject& tutorial = UiManager::Instance().Get<UiTutorial>()->Object();
    for (const char* part : {"HoleGroup", "HandGroup"}) {
        const Vec2 at(tutorial.Child(part).Position());
        EXPECT_NEAR(at.x, middle.x, 0.01f) << part;
        EXPECT_NEAR(at.y, middle.y, 0.01f) << part;
    }
}

// The finger lands on the target's middle from the side that the target asks for, and the line keeps off the target:
// at the top, or at the bottom where the target asks for it or lies under the top place. The hand stays whole on the
// screen, also at its edge.
TEST_F(TutorialTest, TheHandAndTheLineKeepOffWhatTheStepPointsAt) {
    struct Case {
        const char* name;
        bool handFromBelow, captionAtBottom;
        // A height of 640 puts the target at 640 / 1280 = 0.5 of the screen, while 0 leaves it at
        // home and x unused. At 1130 it would lie under the line's top place, so the line goes
        // low; at 160 it would lie under the bottom place, so the line stays high although the cue
        // asks for the bottom.
        float y; // how high up the screen of 1280 the target is moved, or 0
        bool handBelow, lineLow;
        float x = 0.3f; // where across the screen a moved target lies
    };
    for (const Case& c :
         {Case{"plain", false, false, 0, false, false}, Case{"from-below", true, false, 0, true, false},
          Case{"line-low", false, true, 640, false, true}, Case{"under-the-line", false, false, 1130, false, true},
          Case{"over-the-low-line", false, true, 160, false, false},
          Case{"at-the-left-edge", false, false, 500, false, false, 0.09f},
          Case{"at-the-right-edge-from-below", true, false, 500, true, false, 0.91f}}) {
        SCOPED_TRACE(c.name);
        const Rect screen = WorldRect(UiManager::Instance().Object().Child("Canvas"));
        SceneObject& target = UiManager::Instance().Object().Child(START);
        const Vec3 home = target.Position();
        // The cue stays on the target between cases, so it is reused, and both flags are written
        // each time lest an earlier case leak through.
        TutorialCue& cue = target.Find<TutorialCue>() ? target.Get<TutorialCue>() : target.Add<TutorialCue>();
        cue.handFromBelow = c.handFromBelow;
        cue.captionAtBottom = c.captionAtBottom;
        if (c.y != 0) target.SetPosition({screen.min + screen.Size() * Vec2(c.x, c.y / 1280), home.z});
        Run({Logged("a", START)}, c.name);
        RunFor(1.5); // the hand is down

        const SceneObject& tutorial = UiManager::Instance().Get<UiTutorial>()->Object();
        const Rect aim = WorldRect(target);
        const Rect line = WorldRect(tutorial.Child("Caption"));
        const Vec2 hand(tutorial.Child("HandGroup").Position());
        EXPECT_NEAR(hand.x, aim.Center().x, 0.01f);
        EXPECT_NEAR(hand.y, aim.Center().y, 0.01f);
        const Rect glove = WorldRect(tutorial.Child("HandGroup/Hand/Glove"));
        EXPECT_EQ(glove.Center().y < aim.Center().y, c.handBelow);
        EXPECT_GE(glove.min.x, screen.min.x);
        EXPECT_LE(glove.max.x, screen.max.x);
        EXPECT_FALSE(Overlap(line, aim));
        EXPECT_EQ(line.Center().y < screen.Center().y, c.lineLow);

        // The tour must be gone before the next one can start, and the target goes home because
        // each case reads its position afresh.
        TapOn("UiTutorial/SkipButton");
        RunFor(0.5);
        target.SetPosition(home);
    }
}

// A step without a line shows the hand alone.
TEST_F(TutorialTest, EveryStepOfTheGamesToursHasALine) {
    for (const char* name : {"evolve", "shop", "equipment", "patrol", "daily-event"}) {
        const MenuTutorial& tour = UiTutorialManager::Instance().GetOrCreateTutorial(name);
        // Without this, a tour that had no steps would skip the loop below and pass unchecked.
        // Steps count from 1 in the table's keys.
        EXPECT_THAT(tour.steps, Not(IsEmpty())) << name;
        for (size_t step = 1; step <= tour.steps.size(); ++step)
            EXPECT_NE(StringTables::Find("PopUps", Format("tutorial.{0}.{1}", name, step)), nullptr)
                << name << " step " << step;
    }
}

TEST_F(TutorialTest, TheFileKeepsNamesThatNobodyRegisters) {
    const Bytes file = {0,   0,   0, 0, 3,   0,   0,   0,   9,   'e', 'q', 'u', 'i', 'p', 'm', 'e',
                        'n', 't', 0, 6, 'e', 'v', 'o', 'l', 'v', 'e', 0,   3,   'o', 'l', 'd', 0};
    // The file is replaced while the game is down, so the next launch reads it. The bytes expected
    // afterwards are the old ones in their places, apart from the one at index 4, with the new
    // names added behind them.
    Quit();
    host.disk.Write("Saves/ui-tutorials", file);
    Launch();
    AwaitGameScene();
    Run({Logged("a")}, "new");
    Quit();

    Bytes expected = file;
    expected[4] = 7;
    expected.insert(expected.end(), {6,   'p', 'a', 't', 'r', 'o', 'l', 0,   11,  'd', 'a', 'i', 'l', 'y', '-', 'e',
                                     'v', 'e', 'n', 't', 0,   4,   's', 'h', 'o', 'p', 0,   3,   'n', 'e', 'w', 1});
    EXPECT_EQ(host.disk.Read("Saves/ui-tutorials"), expected);
}

} // namespace
