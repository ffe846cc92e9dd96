/*
 * Turns a press of the pause action into a Pause event; nothing here stops time or opens a screen
 * itself.
 */
#include "game/run/screens/hud/hud.h"

#include "engine/assets/fields.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"

REGISTER_COMPONENT(Hud);

void Hud::Describe(Fields& fields) {
    fields.Action("OnPausePressed", this, &Hud::OnPausePressed);
}

void Hud::OnPausePressed() {
    EventManager::Call<Events::Game::Pause>();
}
