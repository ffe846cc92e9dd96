/*
 * Launches the game, then draws one weighted random act after another until the time is up,
 * inspecting the state after each. The weights depend on whether a run is being played, so one
 * loop both roams the menus and fights. Random choices come from the stream borrowed from the
 * Device, which makes the order of draws part of what a seed means. A failed check surfaces as an
 * exception, and Play adds the latest acts to its message.
 */
#include "tests/game/reliability/monkey.h"

#include "engine/app/time.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "tools/playtest/driver/visible_interface.h"

#include <fmt/core.h>

namespace {

constexpr double PATIENCE = 20;      // seconds away from home and play, after which it makes sure of a way back
constexpr double LONGEST_FIGHT = 80; // seconds: a brief chapter with its level-ups
constexpr size_t REPORTED_ACTS = 25;
constexpr int SECOND_FINGER = 1;
// Inspect fails when one of these shows while Time::Scale() is exactly 1.
constexpr const char* HALTING_SCREENS[] = {"PauseMenu", "UpgradeMenu", "ChestMenu"};

// Attack and health, for a quick defeat, a long fight and a sure win.
constexpr Int2 POWERS[] = {{1, 1}, {100, 1000}, {100000, 1000000}, {100000, 1000000}};
// Just over a minute, an hour, a day, 40 days and about eleven years; MoveClock may turn any of
// them backward.
constexpr double CLOCK_JUMPS[] = {61, 3600, 86400, 40 * 86400, 4000 * 86400.0}; // seconds

// The upper bound of Range is exclusive, so the items must not be empty. The result is a copy, so
// it outlives a temporary list such as the one from EnumValues.
template <class Items>
auto AnyOf(const Items& items, RandomStream& random) {
    return items[random.Range(0, int(std::size(items)))];
}

} // namespace

// The try block covers the whole function, so a failure in the launch is reported like one in the
// loop. The end is measured on the monotonic clock, which the wall clock jumps of MoveClock are
// not aimed at.
void Monkey::Play(double seconds) try {
    Launch();
    for (const double end = Now() + seconds; Now() < end;) {
        Act();
        Inspect();
    }
    device.RequirePlayable();
    // Catches an error that was logged during the check above.
    Inspect();
} catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("{}\nafter: {}", failure.what(),
                                         Strings::Join(std::vector(lastActs.begin(), lastActs.end()), "\n  ")));
}

void Monkey::Act() {
    // The numbers are the weights in menus and in play. In menus they add up to 414, so a button
    // press is about every second act; in play they add up to 116, 60 of which go to fighting.
    static constexpr Whim WHIMS[] = {
        {"press", 220, 4, &Monkey::PressButton},
        {"hammer", 30, 1, &Monkey::HammerButton},
        {"two fingers", 20, 1, &Monkey::PressTwoButtons},
        {"tap", 30, 5, &Monkey::TapAnywhere},
        {"drag", 20, 20, &Monkey::Drag},
        {"back", 20, 2, &Monkey::PressBack},
        {"key", 10, 5, &Monkey::PressKey},
        {"pad", 15, 4, &Monkey::PressPad},
        {"wait", 30, 5, &Monkey::Wait},
        {"fight", 0, 60, &Monkey::Fight},
        {"fight to the end", 0, 3, &Monkey::FightToTheEnd},
        {"squander", 2, 0, &Monkey::Squander},
        {"clock", 5, 2, &Monkey::MoveClock},
        {"background", 8, 2, &Monkey::VisitBackground},
        {"kill", 2, 1, &Monkey::Kill},
        {"leave", 2, 1, &Monkey::LeaveAndReturn},
    };
    const auto weight = device.IsPlaying() ? &Whim::weightInPlay : &Whim::weightInMenus;
    int total = 0;
    for (const Whim& whim : WHIMS) total += whim.*weight;
    const Whim* whim = WHIMS;
    // Walks down the table until the draw falls inside a weight. In play, a draw of 5 passes
    // "press" (4) and "hammer" (1) and stops at "two fingers" with 0 left. A weight of 0 is always
    // passed over, and a draw below the total cannot run off the end.
    for (int draw = random.Range(0, total); draw >= whim->*weight; ++whim) draw -= whim->*weight;

    // Recorded before the act runs, so that an act that throws is in the report and ChooseButton
    // has an entry to append its path to.
    lastActs.push_back(fmt::format("{:.2f} {}", Now(), whim->name));
    if (lastActs.size() > REPORTED_ACTS) lastActs.pop_front();
    (this->*whim->action)();
    // Often too quick for any animation to end.
    playtest.Step(random.Range(0, OneIn(2) ? 4 : 30));
}

void Monkey::Inspect() {
    if (!playtest.IsRunning()) device.Fail("the game has quit by itself");
    // Tested before lastAtEase is renewed, so one act longer than PATIENCE triggers the search
    // even if it ended at home.
    if (Now() - lastAtEase > PATIENCE) device.FindWayOut();
    if (device.IsAtHome() || device.IsPlaying()) lastAtEase = Now();
    if (!playtest.host.errors.empty()) device.Fail("an error was logged");
    if (!device.HasLoaded()) return;

    device.RequireSoundBalances();
    for (const std::string& screen : device.Screens()) {
        screensSeen.insert(screen);
        // Time eases back in while a screen fades, and is at full speed only when that has gone.
        if (std::ranges::count(HALTING_SCREENS, screen) > 0 && Time::Scale() == 1)
            device.Fail("the run goes on behind " + screen);
    }
}

Vec2 Monkey::AnyPoint() {
    // Drawn in its own statement because the order in which arguments are evaluated is
    // unspecified; two draws in one call could swap x and y between compilers.
    const float x = random.Value();
    return Vec2(playtest.host.screen.size) * Vec2(x, random.Value());
}

// Draws two buttons and takes the one pressed less often, or the first on a tie. With two buttons
// on show, the rarer one is picked three times in four, since it loses only if both draws miss it.
// Without buttons it falls back to a random point and counts nothing.
Vec2 Monkey::ChooseButton() {
    const std::vector<SceneObject*> buttons = device.FindButtons();
    if (buttons.empty()) return AnyPoint();
    const SceneObject* button = AnyOf(buttons, random);
    const SceneObject* rival = AnyOf(buttons, random);
    if (presses[rival->Path()] < presses[button->Path()]) button = rival;
    ++presses[button->Path()];
    lastActs.back() += " " + button->Path();
    return VisibleInterface::CenterOf(*button);
}

void Monkey::PressButton() {
    playtest.Tap(ChooseButton());
}

void Monkey::HammerButton() {
    // The point is chosen once, so later taps land there even if the first has changed the screen.
    // There are two to five taps.
    const Vec2 point = ChooseButton();
    for (int left = random.Range(2, 6); left > 0; --left) playtest.Tap(point);
}

void Monkey::PressTwoButtons() {
    const Vec2 held = ChooseButton();
    playtest.host.input.ReportTouch(SECOND_FINGER, Touch::Phase::BEGAN, held);
    // Chooses afresh while the second finger is down, so both fingers may land on the same button.
    PressButton();
    playtest.host.input.ReportTouch(SECOND_FINGER, Touch::Phase::ENDED, held);
    playtest.Step();
}

void Monkey::TapAnywhere() {
    playtest.Tap(AnyPoint());
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    playtest.Drag(from, to, random.Range(0.f, 0.8f));
}

void Monkey::PressBack() {
    playtest.Press(Key::ESCAPE);
}

void Monkey::PressKey() {
    playtest.Press(AnyOf(EnumValues<Key>(), random));
}

void Monkey::PressPad() {
    playtest.Press(AnyOf(EnumValues<PadButton>(), random));
}

void Monkey::Wait() {
    playtest.RunFor(random.Range(0.5f, 2.f));
}

// Plays properly for a while, or no run would come to a level-up or a chest. The screens stay the monkey's.
void Monkey::Fight() {
    device.Run("autopilot on");
    // Also ends when time stands still, which leaves an opened menu to the next acts.
    playtest.RunUntil([] { return Time::Scale() == 0 || !GameManager::Instance().IsPlaying(); },
                      random.Range(1.f, 6.f));
    device.Run("autopilot off");
}

void Monkey::FightToTheEnd() {
    device.Run("autopilot on");
    // Unlike in Fight, a halted time scale does not end the wait, so the autopilot stays on
    // through level-ups.
    playtest.RunUntil([] { return !GameManager::Instance().IsPlaying(); }, LONGEST_FIGHT);
    device.Run("autopilot off");
    // The fight may outlast PATIENCE, and without this the next Inspect would look for a way out.
    lastAtEase = Now();
}

// Five minutes of honest spending would never bring the refusals.
void Monkey::Squander() {
    if (!device.HasLoaded()) return;
    UserManager& user = UserManager::Instance();
    // Coins go each time, gems and energy half the time, and each is spent down to zero.
    if (user.GetCoin() > 0) user.ConsumeCoin(user.GetCoin(), Place::CHEAT);
    if (user.GetGem() > 0 && OneIn(2)) user.ConsumeGem(user.GetGem(), Place::CHEAT);
    if (user.GetEnergy() > 0 && OneIn(2)) user.ConsumeEnergy(user.GetEnergy());
}

void Monkey::MoveClock() {
    const double jump = AnyOf(CLOCK_JUMPS, random);
    playtest.host.clock.MoveWallClock(OneIn(3) ? -jump : jump);
}

void Monkey::VisitBackground() {
    device.Run("background");
    playtest.RunFor(random.Range(0.f, 1.f));
    // The jump happens while the game is away, so it meets the new time on its return.
    if (OneIn(2)) MoveClock();
    device.Run("foreground");
}

void Monkey::Kill() {
    playtest.Kill();
    Launch();
}

// Whatever the player had on leaving is there on the return.
void Monkey::LeaveAndReturn() {
    if (!device.HasLoaded()) return;
    device.Run("background");
    // Read after going to the background, so the comparison includes what the game stores on
    // leaving.
    const auto account = device.ReadAccount();
    OneIn(2) ? playtest.Quit() : playtest.Kill();
    for (const auto& [file, content] : device.LaunchAndReadAccount()) {
        if (content != account.at(file)) device.Fail(fmt::format("{} came back as {}", account.at(file), content));
    }
}

void Monkey::Launch() {
    // The last pair stands in the table twice, so the sure win comes up half the time. Each launch
    // draws anew, also after a kill.
    const Int2 power = AnyOf(POWERS, random);
    device.Run(fmt::format("power {} {}", power.x, power.y));
    playtest.Launch();
}
