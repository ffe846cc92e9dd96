/*
 * Hooks an Autopilot into the simulation, which calls it before each frame. On every twelfth frame
 * it answers an open chest, card or revive screen if the game may be waiting for one, pushes the
 * stick the way it chose at the last glance, and chooses the next way from what Lookout sees. The
 * order of push and choice is what gives it a delayed reaction.
 */
#include "tools/playtest/driver/autopilot/autopilot.h"

#include "engine/app/time.h"
#include "engine/core/format.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/screens/chest/chest_menu.h"
#include "game/run/screens/results/revive_menu.h"
#include "game/run/screens/skills/upgrade_menu.h"
#include "tools/playtest/driver/autopilot/card_choice.h"
#include "tools/playtest/driver/autopilot/steering.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"
#include "tools/playtest/driver/visible_interface.h"

namespace {

constexpr int GLANCE_FRAMES = 12;
// A multiple of the glance, since taps are considered only on frames that pass the glance test:
// here on every second one.
constexpr int TAP_FRAMES = 2 * GLANCE_FRAMES;
constexpr float THUMB_ERROR = 12; // degrees either way
// The script's own taps use the mouse.
constexpr int FINGER = 7;

template <class Screen>
Screen* Showing() {
    // Asks for the screen only when it is active, so callers get null for one that is closed.
    UiManager& manager = UiManager::Instance();
    return manager.IsActive<Screen>() ? manager.Get<Screen>() : nullptr;
}

const Command AUTOPILOT("autopilot", "on|idle|off", [](Playtest& playtest, const Arguments& arguments) {
    using enum Autopilot::Mode;
    const std::string& word = arguments.Text(0);
    Autopilot::Engage(playtest, word == "on" ? ON : word == "idle" ? IDLE : OFF);
});

} // namespace

void Autopilot::Engage(Simulation& simulation, Mode mode) {
    // Centres the stick when an autopilot is replaced or starts to steer; its last push would
    // otherwise keep the hero walking. With none in charge, idle and off leave the script's own
    // steering alone.
    if (simulation.beforeFrame || mode == Mode::ON) simulation.Steer(Vec2(0));
    simulation.beforeFrame = nullptr;
    if (mode != Mode::OFF) simulation.beforeFrame = Autopilot(simulation.host.input, mode);
}

void Autopilot::operator()() {
    if (Time::FrameCount() % GLANCE_FRAMES != 0 || !GameManager::Exists() || !UiManager::Exists()) return;

    const bool isPlaying = GameManager::Instance().IsPlaying();
    // A screen that wants an answer stops the clock or ends play, so a time scale of 0 counts too.
    const bool mayBeAsked = !isPlaying || Time::Scale() == 0;
    if (mayBeAsked && Time::FrameCount() % TAP_FRAMES == 0) AnswerScreens();
    // Leaves before the stick is touched, so a script can steer while cards and chests are taken.
    if (mode == Mode::IDLE) return;

    // Like a person's, its thumb is a glance behind its eyes, and never quite exact.
    const Vec3 push = Math::AngleAxis(tremor.Range(-THUMB_ERROR, THUMB_ERROR), Math::UP) * heading;
    input->ReportStick(Stick::LEFT, {push.x, push.z});
    // The present heading lasts until the next glance, 12 frames on, hence the delay passed here.
    // Zero while a screen may be open keeps an old heading from being resumed afterwards.
    heading = mayBeAsked ? Vec3(0) : ChooseHeading(lookout.Look(), heading, GLANCE_FRAMES * Simulation::FRAME_TIME);
}

void Autopilot::AnswerScreens() {
    const RunState state = GameManager::Instance().GetState();
    if (state == RunState::FAILED && Showing<ReviveMenu>()) Tap("DeclineButton");
    if (state != RunState::PLAYING) return;

    // A chest and a level-up can be open together, and either can be the one on top.
    if (Showing<ChestMenu>() && (Tap("OpenButton") || Tap("CollectButton"))) return;
    if (const auto* menu = Showing<UpgradeMenu>(); menu && !menu->GetOpenChoices().empty()) {
        // Choices count from 0 and the cards on the screen from 1, so choice 2 is Card3.
        Tap(Format("Card{0}", ChooseCard(menu->GetOpenChoices()) + 1));
    } else if (const SceneObject* hint = VisibleInterface().FindByPathEnd("TutorialTouch")) {
        Tap(VisibleInterface::CenterOf(*hint));
    }
}

// A target under something else counts as absent, since the tap would land on the cover. The false
// result lets AnswerScreens go on from a covered chest to the cards above it.
bool Autopilot::Tap(std::string_view pathEnd) {
    const VisibleInterface visible;
    const SceneObject* target = visible.FindByPathEnd(pathEnd);
    if (!target || visible.FindCover(*target)) return false;
    Tap(VisibleInterface::CenterOf(*target));
    return true;
}

void Autopilot::Tap(Vec2 position) {
    input->ReportTouch(FINGER, Touch::Phase::BEGAN, position);
    input->ReportTouch(FINGER, Touch::Phase::ENDED, position);
}
