// Clips that reach their boss through game events: a relay on the model raises them, and the boss listens.
#pragma once

#include "engine/assets/fields.h"
#include "framework/core/events/event_manager.h"

// For a relay's Describe: a clip that calls `action` raises the event.
template <class Event>
void RelayAs(Fields& fields, std::string_view action) {
    fields.Action(action, [] { EventManager::Call<Event>(); });
}

// The events are global, and a boss stays a listener while it waits in the pool.
template <class Event, class Boss, class Handler>
void HearWhileFighting(Boss* boss, Handler handler) {
    EventManager::AddListener<Event>(boss, [boss, handler] {
        if (boss->IsFighting()) (boss->*handler)();
    });
}
