#pragma once

// One behaviour or property of a scene object. A subclass overrides the hooks that it needs (the others cost nothing),
// names its data in `Describe`, and writes REGISTER_COMPONENT(Name) in its source file if data may name it.
// What a hook throws is logged, and the frame goes on.

#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

class Collider;
class Fields;
class SceneObject;

// The hooks that the scene calls over and over.
enum class Phase { PHYSICS_STEP, UPDATE, LATE_UPDATE };
inline constexpr int PHASE_COUNT = 3;

class Component : public Referable {
public:
    virtual ~Component();

    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an object that is active in the hierarchy: the time between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return live; }

    // On an inactive object nothing starts. Disabling the component does not stop its routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Calls the action that `Describe` gives this name. False when there is none.
    bool CallAction(std::string_view name, std::span<const std::any> arguments = {});
    bool HasAction(std::string_view name);

    // Names the data fields and the actions. An override calls its base's first.
    virtual void Describe(Fields&) {}

    // Once, when the object is first active in the hierarchy, with all data and paths in place; even if disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once in the component's life, before its first step or update, and after all that were made with it are created.
    virtual void Start() {}
    // Every 0.02 s of game time, before the solver.
    virtual void PhysicsStep() {}
    // Every frame, also at time scale 0.
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Only after OnCreate, and not when the application ends.
    virtual void OnDestroy() {}

    // These two reach inactive objects as well. The first also runs when the component has been added and loaded.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnContactEnter(Collider&) {}
    virtual void OnContactStay(Collider&) {}

    // The application goes to the background (true) or returns. An orderly quit goes there first.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    // Whether the class overrides any of the trigger and contact hooks.
    bool HearsContacts() const { return hearsContacts; }

    // Makes a T that knows which hooks it overrides.
    template <std::derived_from<Component> T>
    static std::unique_ptr<Component> Make();

protected:
    Component() = default;

private:
    friend class Scene;
    friend class SceneObject;
    friend struct Blueprint;

    // Calls the hooks that the present state of the component and its object asks for.
    void Refresh();

    SceneObject* object = nullptr;
    std::vector<RoutineHandle> routines;
    int phaseSlots[PHASE_COUNT] = {-1, -1, -1}; // its places in the scene's lists
    bool hasPhase[PHASE_COUNT] = {};
    bool hearsContacts = false;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool started = false;
    uint16_t size = 0; // of the whole component, in bytes
};

// A hook that T inherits unchanged still has Component as its class.
#define OVERRIDES_HOOK(hook)                                                                                           \
    !requires {                                                                                                        \
        requires std::same_as<decltype(&T::hook), decltype(&Component::hook)>;                                         \
    }

template <std::derived_from<Component> T>
std::unique_ptr<Component> Component::Make() {
    std::unique_ptr<Component> component(new T());
    static_assert(sizeof(T) <= UINT16_MAX);
    component->size = sizeof(T);
    component->hasPhase[int(Phase::PHYSICS_STEP)] = OVERRIDES_HOOK(PhysicsStep);
    component->hasPhase[int(Phase::UPDATE)] = OVERRIDES_HOOK(Update);
    component->hasPhase[int(Phase::LATE_UPDATE)] = OVERRIDES_HOOK(LateUpdate);
    component->hearsContacts = OVERRIDES_HOOK(OnTriggerEnter) || OVERRIDES_HOOK(OnTriggerStay) ||
                               OVERRIDES_HOOK(OnTriggerExit) || OVERRIDES_HOOK(OnContactEnter) ||
                               OVERRIDES_HOOK(OnContactStay);
    return component;
}

#undef OVERRIDES_HOOK

// A component class that data can name.
class ComponentType final {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, Factory factory);

    // Null for an unknown name.
    static const ComponentType* Find(std::string_view name);

    const std::string_view name;
    const Factory make;
};

#define REGISTER_COMPONENT(Class) static const ComponentType COMPONENT_TYPE_##Class(#Class, &Component::Make<Class>)
