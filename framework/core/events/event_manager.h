// The typed, synchronous event bus. Listeners of an event class run at once, in the order in which they registered, and
// an exception in one is logged without disturbing the others or the sender.
//
//     EventManager::AddListener<Events::Core::Init>(this, &Kennel::OnInit);
//     EventManager::AddListener<Events::Progression::Win>(this, [this](const auto& win) { bones += win.reward; });
//     EventManager::Call<Events::Core::Init>();
//     EventManager::Call(Events::Progression::Fail(40, true));
#pragma once

#include "engine/scene/component.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/lifecycle/singleton.h"

#include <concepts>
#include <functional>
#include <typeinfo>

class EventManager final : public Component, public Singleton<EventManager> {
public:
    // The callback is a member of the owner or any callable, and takes either the event or nothing. It is dropped when
    // an owning component or scene object is destroyed; any other owner must call RemoveListeners before it ends.
    template <std::derived_from<IGameEvent> Event, class Owner, class Callback>
    static void AddListener(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            AddListener<Event>(owner, std::bind_front(callback, owner));
        else if constexpr (std::invocable<Callback&>)
            Add(typeid(Event), OwnerOf(owner), false, [callback](const IGameEvent*) mutable { callback(); });
        else
            Add(typeid(Event), OwnerOf(owner), true,
                [callback](const IGameEvent* data) mutable { callback(static_cast<const Event&>(*data)); });
    }

    // Sends an event without data. A listener that takes the event is skipped with an error.
    template <std::derived_from<IGameEvent> Event>
    static void Call() {
        Deliver(typeid(Event), nullptr);
    }

    template <std::derived_from<IGameEvent> Event>
    static void Call(const Event& data) {
        Deliver(typeid(Event), &data);
    }

    template <class Owner>
    static void RemoveListeners(Owner* owner) {
        Remove(OwnerOf(owner).address);
    }

    // Who registered, and whether they still exist.
    struct ListenerOwner {
        const void* address;
        std::function<bool()> isAlive;
        std::function<std::string()> describe;
    };

private:
    static ListenerOwner OwnerOf(Component* owner);
    static ListenerOwner OwnerOf(SceneObject* owner);
    static ListenerOwner OwnerOf(const void* owner);

    static void Add(const std::type_info& event, ListenerOwner owner, bool wantsData,
                    std::function<void(const IGameEvent*)> callback);
    static void Deliver(const std::type_info& event, const IGameEvent* data);
    static void Remove(const void* owner);

    void Update() override;
};
