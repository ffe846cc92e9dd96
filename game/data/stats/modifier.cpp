/*
 * Stores a layer's parameter, then calls the listeners that are still alive.
 */
#include "game/data/stats/modifier.h"

void Modifier::Set(ParameterType type, float value) {
    parameters.at(static_cast<size_t>(type)) = value;
    // By index, since a call may append a listener.
    for (size_t i = 0; i < listeners.size(); ++i) {
        if (const auto listener = listeners[i].lock()) (*listener)();
    }
}

void Modifier::AddListener(std::weak_ptr<std::function<void()>> listener) {
    listeners.push_back(std::move(listener));
}
