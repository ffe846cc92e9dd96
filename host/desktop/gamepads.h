// Every pad that is plugged in, now or later, acting as one. They also stand in for the phone's vibration motor.
#pragma once

#include <map>

class InputState;
struct _SDL_GameController;
union SDL_Event;

class Gamepads final {
public:
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Ignores events that are not about pads.
    void HandleEvent(const SDL_Event& event, InputState& input);
    // Reports, for each stick, the pad on which it is pushed furthest.
    void ReportSticks(InputState& input) const;
    // 0..255. To be called every frame: if the game hangs, the pads stop by themselves.
    void Rumble(int amplitude);

private:
    std::map<int, _SDL_GameController*> pads; // by instance id
    int lastAmplitude = 0;
};
