/*
 * Loads the saved tutorial step and, whenever a run's progression starts, runs the lessons still
 * due as one routine. Each lesson saves the following step only when it is completed, so one that
 * is cut short by the end of a run starts over in the next. The first lesson freezes time by
 * itself, without a hold in TimescaleManager, and so has to respect the holds of others when it
 * lets time go on.
 */
#include "game/run/flow/tutorial_in_game.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/core/log.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/input/v_joystick.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/services/funnels/journey.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/data/utils/game_utils.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/level/xp_manager.h"

REGISTER_COMPONENT(TutorialInGame);

namespace {

constexpr SaveFile TUTORIAL_FILE{TutorialInGame::SAVE_FILE_NAME, TutorialInGame::SAVE_FILE_VERSION};

constexpr std::string_view TOUCH_PANEL = "Canvas/TutorialTouch";
constexpr std::string_view MESSAGE_BOX = "Canvas/InGameMenu/MessageBox";
constexpr float MESSAGE_DELAY = 1; // real seconds
constexpr int LEVEL_TO_REACH = 2;

CanvasGroup& Panel(std::string_view path) {
    return UiManager::Instance().Object().Get<CanvasGroup>(path);
}

// True once either stick is off centre or at least one touch is not over. With no touches at all,
// all_of is true of the empty list, so the result rests on the sticks.
bool IsPointerDown() {
    const auto isMoved = [](Stick stick) { return Engine::Input().StickPosition(stick) != Vec2(0); };
    return isMoved(Stick::LEFT) || isMoved(Stick::RIGHT) || !std::ranges::all_of(Input::GetTouches(), &Touch::IsOver);
}

} // namespace

void TutorialInGame::Start() {
    ResourceManager::AddToLoadingQueue(this,
                                       [](TutorialInGame* self) { TUTORIAL_FILE.LoadWhole([self] { self->Load(); }); });
    // The cloud's save may bring another step, so the state is read again.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &TutorialInGame::Load);
    MessageManager::Listen(GameUtils::PLAY_BEGUN_QUERY, [this] { return CanSendLevelProgressEvents(); });
    EventManager::AddListener<Events::Progression::Start>(this, &TutorialInGame::OnStart);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &TutorialInGame::StopAllRoutines);
}

void TutorialInGame::Load() {
    TutorialState stored = TutorialState::TAP_TO_MOVE;
    // With nothing stored, the first step is chosen and written at once.
    if (!TUTORIAL_FILE.Load(stored, DescribeOneField))
        return SetState(DeveloperAccess::Get().ShouldSkipTutorial() ? TutorialState::END_STATE
                                                                    : TutorialState::TAP_TO_MOVE);
    // A stored number that the enum does not declare counts as finished, so that Teach gives no
    // lesson for it.
    state = IsDeclared(stored) ? stored : TutorialState::END_STATE;
}

void TutorialInGame::SetState(TutorialState newState) {
    state = newState;
    TUTORIAL_FILE.Save(state, DescribeOneField);
}

void TutorialInGame::Skip() {
    // Comes first, because a lesson still waiting would later store its own next step over
    // END_STATE.
    StopAllRoutines();
    SetState(TutorialState::END_STATE);
}

void TutorialInGame::OnStart() {
    StopAllRoutines();
    StartRoutine(Teach());
}

Routine TutorialInGame::Teach() {
    // What a run that was left in mid-lesson has shown.
    Ui::MakeInvisible(Panel(TOUCH_PANEL));
    Ui::MakeInvisible(Panel(MESSAGE_BOX));
    VJoystick::Show();
    co_await NextFrame();
    // Two separate checks, not an else: TeachMoving leaves the state at COLLECT_GEMS, so the
    // second lesson follows in the same run.
    if (state == TutorialState::TAP_TO_MOVE) co_await TeachMoving();
    if (state == TutorialState::COLLECT_GEMS) co_await TeachCollecting();
}

Routine TutorialInGame::TeachMoving() {
    CanvasGroup& panel = Panel(TOUCH_PANEL);
    Time::SetScale(0);
    VJoystick::Hide();
    Ui::MakeVisible(panel);
    co_await Until(IsPointerDown);

    if (!VJoystick::Down()) Log::Error("Pointer down but VJoystick reported otherwise.");
    const TimescaleManager& timescale = TimescaleManager::Instance();
    // If a screen has taken a pause meanwhile, the scale is left alone, and that screen's Resume
    // brings back the gameplay speed.
    if (!timescale.IsPaused()) Time::SetScale(timescale.GetGameplayTimescale());
    VJoystick::Show();
    Ui::Hide(panel, true, false);
    Journey::Send("InGameTutorial_Touch");
    SetState(TutorialState::COLLECT_GEMS);
}

Routine TutorialInGame::TeachCollecting() {
    CanvasGroup& panel = Panel(MESSAGE_BOX);
    // The box appears only if the level is still not reached after the delay.
    const Tween appearance = Tween::Timer(panel, MESSAGE_DELAY, [&panel] { Ui::Show(panel, false, true); }).RealTime();
    while (XpManager::Instance().GetXpLevel() < LEVEL_TO_REACH) co_await NextFrame();

    // Stops a timer that is still waiting, which would otherwise open the box after the lesson is
    // over.
    appearance.Kill();
    Journey::Send("InGameTutorial_LevelUp");
    if (Ui::IsActive(panel.Object())) Ui::Hide(panel, false, true);
    SetState(TutorialState::END_STATE);
}
