/*
 * Tries the developer tools as a user would, by pressing keys, typing and tapping, and reads the
 * outcome from the log, the visible texts or the objects themselves. Key bindings, console
 * commands, log lines, tunables and debug shapes are reached through static calls or single
 * instances, so a test can register something and then trigger it through input. Most checks need
 * a frame after a change before the screen shows it. The last fixture repeats the key presses in a
 * build without these tools.
 */
#include "engine/app/time.h"
#include "engine/effects/ribbons/line.h"
#include "engine/ui/text.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/debug/overlays/debug_shapes.h"
#include "framework/core/debug/overlays/tunable_manager.h"
#include "framework/core/logging/v_debug.h"
#include "tests/framework/interface/interface_test.h"
#include "tools/playtest/driver/visible_interface.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

using DeveloperAidsTest = InterfaceTest;

TEST_F(DeveloperAidsTest, TheConsoleRunsTypedCommandsAndSilencesShortcuts) {
    int shortcutRuns = 0;
    DebugShortcuts::Add(Key::K, "Count", [&] { ++shortcutRuns; });
    DebugConsole::AddCommand("times", "Multiplies", [](int a, float b) { return Format("is {0}", float(a) * b); });
    Press(Key::F1);
    ASSERT_TRUE(DebugConsole::IsVisible());
    // The first line gives 3 * 1.5 = 4.5. In the second "three" cannot be read as an int, and the
    // third names no command; both are logged and the console goes on accepting input.
    for (const char* line : {"times 3 1.5", "times three 1", "nope"}) {
        host.input.ReportText(line);
        Press(Key::RETURN);
    }
    EXPECT_TRUE(HasLogged("is 4.5"));
    EXPECT_TRUE(HasLogged("Wrong arguments for \"times\""));
    EXPECT_TRUE(HasLogged("no command \"nope\""));

    // Of three presses only the middle one counts: the first goes to the open console, and during
    // the last SHIFT is held, which makes it a different combination.
    Press(Key::K);
    Press(Key::F1);
    Press(Key::K);
    host.input.ReportKey(Key::SHIFT, true);
    Press(Key::K);
    EXPECT_EQ(shortcutRuns, 1);
}

TEST_F(DeveloperAidsTest, AKeyKeepsItsFirstBinding) {
    DebugShortcuts::Add(Key::UP, "Level Up", [] {});
    // Without an action, Add() binds the key to a console command; with one, it binds the
    // function. Both kinds share the same keys, and a key that is taken is refused whichever kind
    // asks. R and U are already bound to commands.
    DebugShortcuts::Add(Key::R, "other");
    DebugShortcuts::Add(Key::UP, "other");
    DebugShortcuts::Add(Key::UP, "Other", [] {});
    DebugShortcuts::Add(Key::U, "Other", [] {});
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(
            "Key R already is a console shortcut and command \"other\" can't be attached to it",
            "Key UpArrow is registered as an action shortcut and console command \"other\" can't be attached to it",
            "Key UpArrow already is an action shortcut and the new action can't be attached to it",
            "Key U is registered as a console shortcut and the new action shortcut can't be attached to it"));
    EXPECT_THAT(DebugShortcuts::GetHelpString(), HasSubstr("R: reset\nU: toggleui\n"));
    EXPECT_THAT(DebugShortcuts::GetHelpString(), EndsWith("\nUpArrow: Level Up"));
}

TEST_F(DeveloperAidsTest, TheLogOnScreenKeepsSixteenLiveLines) {
    for (int line = 1; line <= 16; ++line) VDebug::AddStaticLog(std::to_string(line), Color::WHITE);
    std::string live = "old";
    // The seventeenth line pushes out the oldest, so it gets index 15 and the first visible text
    // is "2". Its function is called again for later frames, which is why the new value shows
    // after a step.
    EXPECT_EQ(VDebug::AddDynamicLog([&live] { return live; }), 15);
    live = "new";
    Step();
    const std::vector<std::string> texts = VisibleInterface().Texts();
    ASSERT_EQ(texts.size(), 16);
    EXPECT_EQ(texts.front(), "2");
    EXPECT_EQ(texts.back(), "new");
}

TEST_F(DeveloperAidsTest, TunablesFollowTheirSlidersAndSurviveTheFirstRowsRemoval) {
    TunableManager& tunables = TunableManager::Instance();
    float zoom = 0;
    // The first row is removed before a frame has run, so the later rows must not depend on it.
    tunables.RemoveTunable(tunables.AddTunable(
        "Gone", [](float) {}, 0, 0, 1));
    Step();
    tunables.AddTunable(
        "Speed", [](float) {}, 1.5f, 1, 3);
    tunables.AddTunable(
        "Zoom", [&zoom](float value) { zoom = value; }, 0.6f, 0.5f, 1);
    Step();
    // The middle of the range 0.5 to 1 is 0.75, which shows that the tap reached Zoom. Speed keeps
    // 1.50 instead of moving to its own middle, 2.
    Tap(VisibleInterface::CenterOf(*VisibleInterface().FindByPathEnd("Slider")));
    EXPECT_NEAR(zoom, 0.75, 0.001);
    EXPECT_THAT(tunables.GetShareText(), EndsWith(":\n    Speed: 1.50\n    Zoom: 0.75"));
}

TEST_F(DeveloperAidsTest, ShapesExpireInRealTimeAndAreReused) {
    // Scaled time stands still from here on, so lines can expire only by real time.
    Time::SetScale(0);
    auto& lines = VInternal::DebugLineManager::Instance();
    // A duration of 0 lasts a single frame, 2 means two seconds, and -1 never expires.
    const Line& brief = lines.GetLine(0);
    const Line& timed = lines.GetLine(2);
    const Line& lasting = lines.GetLine(-1);
    Step();
    EXPECT_FALSE(brief.IsActiveAndEnabled());
    // The same address comes back, so an expired line is handed out again. A reference kept past
    // expiry may therefore show someone else's line.
    EXPECT_EQ(&lines.GetLine(0), &brief);
    RunFor(1.9);
    EXPECT_TRUE(timed.IsActiveAndEnabled());
    RunFor(0.2);
    EXPECT_FALSE(timed.IsActiveAndEnabled());
    EXPECT_TRUE(lasting.IsActiveAndEnabled());
}

class PlayerBuildTest : public InterfaceTest {
protected:
    // The false selects a build without developer tools.
    PlayerBuildTest() : InterfaceTest(false) {}
};

TEST_F(PlayerBuildTest, HasNoConsoleAndNoDeveloperKeys) {
    // The action itself reports the failure, so the test fails if the key press ever reaches it.
    DebugShortcuts::Add(Key::K, "Fail", [] { ADD_FAILURE(); });
    Press(Key::K);
    Press(Key::F1);
    // Even a direct call must not open the console here.
    DebugConsole::Show();
    EXPECT_FALSE(DebugConsole::IsVisible());
}

} // namespace
