// Something that a control reports: first to the action that data names, then to the listeners that code has added, in
// their order. Code cannot remove the data's action. What one of them throws is logged, and the others still run.
//
//     button.onClick.RemoveAllListeners();
//     button.onClick.AddListener(this, [this, item] { Choose(item); });
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/ui/input/data_action.h"

#include <functional>
#include <vector>

template <class... Values>
class ControlEvent final {
public:
    explicit ControlEvent(Component& control) : control(control) {}

    // The callback is a member of the owner or any callable. It is dropped when the owner is destroyed.
    template <std::derived_from<Component> Owner, class Callback>
    void AddListener(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            listeners.push_back({owner, std::bind_front(callback, owner)});
        else
            listeners.push_back({owner, std::move(callback)});
    }
    void RemoveListeners(const Component* owner) {
        std::erase_if(listeners, [owner](const Listener& listener) { return listener.owner == owner; });
    }
    void RemoveAllListeners() { listeners.clear(); }

    // Reaches those who listen at this moment, whatever they do to the list.
    void Fire(Values... values) {
        std::erase_if(listeners, [](const Listener& listener) { return !listener.owner; });
        const std::vector<Listener> audience = listeners;
        Log::Guard([&] { action.Call(control.Object(), {values...}); });
        for (const Listener& listener : audience) Log::Guard([&] { listener.callback(values...); });
    }

    DataAction action;

private:
    struct Listener {
        Ref<Component> owner;
        std::function<void(Values...)> callback;
    };

    Component& control;
    std::vector<Listener> listeners;
};
