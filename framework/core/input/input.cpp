/*
 * Answers questions about touches and the mouse from the device or from currentTouch, depending on
 * whether GetReplayer finds a replay under way. Recording samples the pointer in each Update into
 * recordEvents, stamped with the run's timer; replaying copies that list into a queue and sets
 * currentTouch as the same timer reaches the events. The listeners registered in Start reset the
 * timer and end a recording or a replay, so both depend on the Core and Progression events.
 */
#include "framework/core/input/input.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/core/log.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/settings/app.h"

REGISTER_COMPONENT(Input);

std::span<const Touch> Input::GetTouches() {
    const Input* replayer = GetReplayer();
    if (!replayer) return Engine::Input().Touches();
    return {&replayer->currentTouch, replayer->currentTouch.IsOver() ? 0U : 1U};
}

// A replay has a single touch, so the index is ignored then; otherwise an index out of range
// throws from at().
Touch Input::GetTouch(int index) {
    const Input* replayer = GetReplayer();
    return replayer ? replayer->currentTouch : Engine::Input().Touches().at(index);
}

Vec2 Input::GetMousePosition() {
    const Input* replayer = GetReplayer();
    return replayer ? replayer->currentTouch.position : Engine::Input().PointerPosition();
}

bool Input::GetMouseButton(int button) {
    const Touch* touch = GetButtonTouch(button);
    return touch && !touch->IsOver();
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* touch = GetButtonTouch(button);
    return touch && touch->phase == Touch::Phase::BEGAN;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* touch = GetButtonTouch(button);
    return touch && touch->phase == Touch::Phase::ENDED;
}

// Keys, and the axes below, are read from the device even during a replay.
bool Input::GetKey(Key key) {
    return Engine::Input().IsHeld(key);
}

bool Input::GetKeyDown(Key key) {
    return Engine::Input().WasPressed(key);
}

bool Input::GetKeyUp(Key key) {
    return Engine::Input().WasReleased(key);
}

float Input::GetAxis(std::string_view name) {
    const Vec2 stick = Engine::Input().StickPosition(Stick::LEFT);
    if (name == "Horizontal") return stick.x;
    if (name == "Vertical") return stick.y;
    throw std::invalid_argument("There is no input axis \"" + std::string(name) + "\"");
}

// A recording starts the run over, which means nothing in the menus.
void Input::StartRecording() {
    if (state == State::RECORD) return StopRecording();
    if (!MessageManager::AskBool("IsPlaying")) return;
    state = State::RECORD;
    recordingLevel = MessageManager::AskInt("CommonLevel");
    // The listener for this event sets timer to 0, from which the recorded times count. The list
    // is emptied before RecordEvent, which looks at its last entry.
    EventManager::Call<Events::Progression::Start>();
    recordEvents.clear();
    RecordEvent();
    Log::Info("Recording started");
}

void Input::StopRecording() {
    // The end of a run calls this in any state, so a replay must pass through unchanged.
    if (state != State::RECORD) return;
    recordingLoaded = true;
    state = State::IDLE;
    Log::Info("Recording finished");
}

// A replay starts the run over, which means nothing in the menus; the run may be over, as the recording's was.
void Input::StartReplaying() {
    if (!recordingLoaded || (!isRunOver && !MessageManager::AskBool("IsPlaying"))) return;
    // On another level this only issues the console command to go there; the replay has to be
    // asked for again.
    if (MessageManager::AskInt("CommonLevel") != recordingLevel)
        return DebugConsole::Execute("level " + std::to_string(recordingLevel));
    state = State::REPLAY;
    // A copy is consumed, so the same recording can be replayed again.
    replayEvents.assign(recordEvents.begin(), recordEvents.end());
    EventManager::Call<Events::Progression::Start>();
    Log::Info("Replaying");
}

const Touch* Input::GetButtonTouch(int button) {
    if (const Input* replayer = GetReplayer()) return &replayer->currentTouch;
    const std::vector<Touch>& touches = Engine::Input().Touches();
    return button == 0 && !touches.empty() ? &touches.front() : nullptr;
}

const Input* Input::GetReplayer() {
    // Exists is tested before Instance is asked for, so the device can be read without this
    // component.
    return Engine::IsDevelopment() && Exists() && Instance().state == State::REPLAY ? &Instance() : nullptr;
}

void Input::Start() {
    EventManager::AddListener<Events::Core::Init>(this, [this] {
        // Running out of events does not end a replay; the last touch stays until this event.
        if (state == State::REPLAY) state = State::IDLE;
        isRunOver = false;
    });
    EventManager::AddListener<Events::Progression::Start>(this, [this] {
        timer = 0;
        isRunOver = false;
    });
    const auto endRun = [this] {
        StopRecording();
        isRunOver = true;
    };
    EventManager::AddListener<Events::Progression::Win>(this, endRun);
    EventManager::AddListener<Events::Progression::Fail>(this, endRun);

    if (!App::GetShortcutsConfig().inputRecording) return;
    const auto replay = [this] { StartReplaying(); };
    DebugShortcuts::Add(Key::X, "Start recording input", [this] { StartRecording(); });
    DebugShortcuts::Add(Key::Z, "Start replaying input", replay, replay);
}

void Input::Update() {
    timer += Time::Delta();
    if (state == State::RECORD) RecordEvent();
    if (state == State::REPLAY) ReplayDueEvents();
}

void Input::RecordEvent() {
    Touch touch{.phase = Touch::Phase::CANCELED, .position = GetMousePosition()};
    // A touch that has just begun also counts as held, so the Down test comes first. When none of
    // the three holds, the phase stays CANCELED, which stands for no touch.
    if (GetMouseButtonDown()) {
        touch.phase = Touch::Phase::BEGAN;
    } else if (GetMouseButton()) {
        touch.phase = Touch::Phase::MOVED;
        if (!recordEvents.empty()) touch.delta = touch.position - recordEvents.back().touch.position;
    } else if (GetMouseButtonUp()) {
        touch.phase = Touch::Phase::ENDED;
    }
    recordEvents.push_back({timer, touch});
}

void Input::ReplayDueEvents() {
    Vec2 totalDelta(0);
    bool allMoved = true;
    // A slow frame may find several events due. If all are moves, their deltas are added up: (2,
    // 0) and (3, 0) give the last position with a delta of (5, 0). Once another phase is among
    // them, the event's own delta is kept.
    for (; !replayEvents.empty() && replayEvents.front().time <= timer; replayEvents.pop_front()) {
        currentTouch = replayEvents.front().touch;
        totalDelta += currentTouch.delta;
        allMoved &= currentTouch.phase == Touch::Phase::MOVED;
        if (allMoved) currentTouch.delta = totalDelta;
    }
}
