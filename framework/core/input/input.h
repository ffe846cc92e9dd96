// Game and framework code read touches, the mouse and keys through this. It passes the device's input on, except while
// a developer replays a recording (keys X and Z, in a development build): touches and the mouse then come from that.
// Positions are screen pixels from the bottom left.
#pragma once

#include "engine/input/input_state.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <deque>
#include <span>

class Input final : public Component, public Singleton<Input> {
public:
    enum class State { IDLE = 0, RECORD = 1, REPLAY = 2 };

    struct TouchEvent {
        float time; // seconds of game time since the run's start
        Touch touch;
    };

    static int GetTouchCount() { return int(GetTouches().size()); }
    static std::span<const Touch> GetTouches();
    // Throws when there is no such touch.
    static Touch GetTouch(int index);

    static Vec2 GetMousePosition();
    // Held, pressed in this frame, and released in this frame. Button 0 is the only one, and a finger counts as it.
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);

    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // "Horizontal" or "Vertical": the left stick, from -1 to 1.
    static float GetAxis(std::string_view name);

    State GetState() const { return state; }
    // Stops the recording when one is under way. A recording lives in memory only.
    void StartRecording();
    void StopRecording();
    void StartReplaying();

private:
    // The touch that stands for the mouse button, or null.
    static const Touch* GetButtonTouch(int button);
    // The instance while its replay stands in for the device, else null.
    static const Input* GetReplayer();

    void Start() override;
    void Update() override;
    void RecordEvent();
    void ReplayDueEvents();

    State state = State::IDLE;
    float timer = 0; // seconds of game time
    std::vector<TouchEvent> recordEvents;
    std::deque<TouchEvent> replayEvents;
    int recordingLevel = 0;
    Touch currentTouch{.phase = Touch::Phase::CANCELED};
    bool recordingLoaded = false;
    bool isRunOver = false; // a run has been won or lost, and its scene has not restarted since
};
