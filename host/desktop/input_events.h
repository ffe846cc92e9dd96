// Passes SDL's keyboard, mouse and touch events on to the engine's input.
#pragma once

class GameWindow;
class InputState;
union SDL_Event;

// Ignores events of other kinds.
void ReportInputEvent(const SDL_Event& event, const GameWindow& window, InputState& input);
