/*
 * Moves the app between intro, game and menus, restarting the scene at each change. Transition
 * stores the target in `next` and asks for the restart, whose callback EndState closes the state
 * still held in `current`. Core::Init starts BeginState, which takes over `next`, lets InitState
 * raise the opening events and then switches the per-frame updates on. The introShown flag is kept
 * on disk, and together with the tutorial and the developer settings it picks the first state.
 */
#include "game/run/flow/game_state_manager.h"

#include "engine/app/time.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/graphics/dynamic_resolution_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "framework/core/save/save_file.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/tutorial_in_game.h"
#include "game/run/intro/intro.h"
#include "game/run/save/in_game_save_manager.h"

REGISTER_COMPONENT(GameStateManager);

namespace {

constexpr SaveFile GAME_STATE_FILE{GameStateManager::SAVE_FILE_NAME, GameStateManager::SAVE_FILE_VERSION};

// How long the overlay stays after a restart, so that the new state has settled when it is first seen.
constexpr float SETTLE_DELAY = 2 * Time::FIXED_STEP;
constexpr int SETTLE_FRAMES = 3;
constexpr float INTRO_END_DELAY = 0.5f; // real seconds

} // namespace

void GameStateManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &GameStateManager::Init, After<TutorialInGame>());
    EventManager::AddListener<Events::Core::Init>(this, [this] { StartRoutine(BeginState()); });
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &GameStateManager::Load);
}

void GameStateManager::Init() {
    GAME_STATE_FILE.LoadWhole([this] { Load(); });
    // Comes after the load because it reads introShown; Init itself is queued after TutorialInGame
    // because the tutorial's state counts too.
    next = ChooseFirstState();
    SceneTransitionManager::Instance().SetExtraSceneLoadDelay(SETTLE_DELAY);
    SceneTransitionManager::Instance().SetExtraSceneLoadFrames(SETTLE_FRAMES);
}

AppState GameStateManager::ChooseFirstState() const {
    const DeveloperAccess& harness = DeveloperAccess::Get();
    if (harness.ShouldSkipIntro()) return harness.ShouldSkipUi() ? State::GAME : State::UI;
    if (!introShown) return State::INTRO;
    // With the intro seen, a tutorial that still stands at TAP_TO_MOVE leads straight into a run
    // and not to the menus.
    return TutorialInGame::Instance().GetState() == TutorialState::TAP_TO_MOVE ? State::GAME : State::UI;
}

void GameStateManager::Load() {
    // A cloud save can call this again, so the old value must not survive a file that fails to
    // load; the default is then written back.
    introShown = false;
    if (!GAME_STATE_FILE.Load(introShown, DescribeOneField)) Save();
}

void GameStateManager::Save() const {
    GAME_STATE_FILE.Save(introShown, DescribeOneField);
}

void GameStateManager::Transition(State state) {
    if (intro.IsRunning()) {
        intro.Stop();
        introShown = true;
        Save();
    }
    // `current` keeps the old state until BeginState, since EndState needs it to send the right
    // closing event.
    next = state;
    updating = false;
    SceneTransitionManager::Instance().RestartGameScene([this] { EndState(); });
}

void GameStateManager::EndState() {
    switch (current) {
    case State::INTRO: UiManager::Instance().Hide<Intro>(false, false); break;
    case State::GAME: EventManager::Call<Events::GameState::GameEnd>(); break;
    case State::UI: EventManager::Call<Events::GameState::UiEnd>(); break;
    }
}

Routine GameStateManager::BeginState() {
    current = next;
    co_await EndOfFrame();
    hasBegun = true;
    InitState();
    co_await EndOfFrame();
    // One more frame end passes before updates begin, so GameUpdate and UiUpdate skip the frame in
    // which the state was set up.
    updating = true;
}

void GameStateManager::InitState() {
    switch (current) {
    case State::INTRO:
        EventManager::Call<Events::GameState::IntroInit>();
        intro.Stop();
        intro = StartRoutine(PlayIntro());
        break;
    // The order matters: GamePreInit sets the arena, the hero and the counters, GameInit makes
    // GameManager ready to play, and Progression::Start, the last event sent, makes IsPlaying
    // true.
    case State::GAME:
        EventManager::Call(Events::GameState::GamePreInit(GameManager::Instance().GetLevel(),
                                                          InGameSaveManager::Instance().IsValid()));
        EventManager::Call<Events::GameState::GameInit>();
        EventManager::Call<Events::GameState::GamePostInit>();
        EventManager::Call<Events::UI::WorldNoLongerOccluded>();
        EventManager::Call<Events::Progression::Start>();
        DynamicResolutionManager::Instance().SetState(DynamicResolutionManager::State::IN_GAME);
        break;
    case State::UI:
        EventManager::Call<Events::GameState::UiPreInit>();
        EventManager::Call<Events::GameState::UiInit>();
        EventManager::Call<Events::UI::WorldOccluded>();
        DynamicResolutionManager::Instance().SetState(DynamicResolutionManager::State::UI);
        break;
    }
}

void GameStateManager::Update() {
    if (!updating) return;
    if (current == State::GAME) EventManager::Call<Events::GameState::GameUpdate>();
    if (current == State::UI) EventManager::Call<Events::GameState::UiUpdate>();
}

Routine GameStateManager::PlayIntro() {
    UiManager::Instance().Show<Intro>(false, false);
    const Intro& screen = Intro::Instance();
    while (!screen.IsStarted()) co_await NextFrame();
    while (!screen.IsDone() && !Input::GetMouseButtonDown()) co_await NextFrame();
    // An intro that ran to its end holds for INTRO_END_DELAY, while one that was tapped away gives
    // way to the game at once. A tap before the screen has started doesn't count.
    if (screen.IsDone()) co_await RealSeconds(INTRO_END_DELAY);
    Transition(State::GAME);
}
