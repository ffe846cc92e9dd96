/*
 * Keeps one channel of listeners for each event class, found by its type. Add appends to the
 * channel, and Deliver walks it in order, passing over listeners that are gone. Remove just marks
 * listeners; the marked ones and those with a destroyed owner are erased when the next outermost
 * delivery of that event begins.
 */
#include "framework/core/events/event_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace {

struct Listener {
    EventManager::ListenerOwner owner;
    bool wantsData;
    std::function<void(const IGameEvent*)> callback;
    bool removed = false;

    bool IsGone() const { return removed || !owner.isAlive(); }
};

// The listeners of one event class. A deque keeps a running callback in place while others register, and nothing is
// erased until the outermost delivery, so a nested one cannot make it skip a listener.
struct Channel {
    std::deque<Listener> listeners;
    int deliveriesUnderWay = 0;
};

AppStatic<std::unordered_map<std::type_index, Channel>> channels;

void Notify(const Listener& listener, const std::type_info& event, const IGameEvent* data) {
    // A callback that takes the event dereferences the pointer, so a null one must not reach it.
    if (listener.wantsData && !data)
        Log::Error(Format("Event {0} has no additional data but {1} is listening for it", TypeName(event),
                          listener.owner.describe()));
    else
        Log::Guard([&] { listener.callback(data); });
}

const std::string& NameOf(const SceneObject& object) {
    return object.Name();
}

const std::string& NameOf(const Component& component) {
    return component.Object().Name();
}

template <class T>
EventManager::ListenerOwner WatchedOwner(T* owner) {
    // The Ref turns empty when the owner is destroyed. The description reads the owner itself, so
    // it may be called only while isAlive holds, which Deliver checks before Notify.
    return {owner, [ref = Ref<T>(owner)] { return static_cast<bool>(ref); },
            [owner] { return Format("{0} ({1})", NameOf(*owner), TypeName(typeid(*owner))); }};
}

} // namespace

REGISTER_COMPONENT(EventManager);

void EventManager::Update() {
    Call<Events::Core::PreUpdate>();
}

EventManager::ListenerOwner EventManager::OwnerOf(Component* owner) {
    return WatchedOwner(owner);
}

EventManager::ListenerOwner EventManager::OwnerOf(SceneObject* owner) {
    return WatchedOwner(owner);
}

EventManager::ListenerOwner EventManager::OwnerOf(const void* owner) {
    // Nothing can tell when a plain object ends, so any address but null counts as alive until
    // RemoveListeners is called.
    return {owner, [owner] { return owner != nullptr; }, [] { return std::string("a plain object"); }};
}

void EventManager::Add(const std::type_info& event, ListenerOwner owner, bool wantsData,
                       std::function<void(const IGameEvent*)> callback) {
    (*channels)[event].listeners.push_back({std::move(owner), wantsData, std::move(callback)});
}

void EventManager::Deliver(const std::type_info& event, const IGameEvent* data) {
    // These references survive a callback that registers for a new event class, since growth of an
    // unordered_map does not move its elements.
    auto& [listeners, deliveriesUnderWay] = (*channels)[event];
    if (deliveriesUnderWay++ == 0) std::erase_if(listeners, std::mem_fn(&Listener::IsGone));
    // The size is read on each pass, so a listener added to this event by a callback is still
    // reached in the same delivery.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        if (!listeners[i].IsGone()) Notify(listeners[i], event, data);
    // The count must come back to zero, or gone listeners would never be erased again. Log::Guard
    // keeps a callback's exception from skipping this step.
    --deliveriesUnderWay;
}

// Works across all event classes, and takes effect even in the middle of a delivery, because
// IsGone is asked just before each call.
void EventManager::Remove(const void* owner) {
    for (auto& [event, channel] : *channels)
        for (Listener& listener : channel.listeners)
            if (listener.owner.address == owner) listener.removed = true;
}
