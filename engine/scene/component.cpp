/*
 * Keeps the table of component types that data can name, and drives a component through its life.
 * Refresh compares the wanted state with the present one and calls the hooks for the difference,
 * so it can be called at any time and does nothing when both agree.
 */
#include "engine/scene/component.h"

#include <map>

#include "engine/assets/fields.h"
#include "engine/core/log.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"

namespace {

// Filled before main, and constant from then on.
std::map<std::string_view, const ComponentType*>& Types() {
    // Made on first use, because the registering constructors of different source files run in no
    // fixed order.
    static std::map<std::string_view, const ComponentType*> types;
    return types;
}

} // namespace

ComponentType::ComponentType(std::string_view name, Factory factory) : name(name), make(factory) {
    Types()[name] = this;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto type = Types().find(name);
    return type == Types().end() ? nullptr : type->second;
}

Component::~Component() {
    StopAllRoutines();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object " + object->Path());
        return {};
    }
    // Handles of ended routines are dropped here, so the list does not grow with every start.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return Scheduler::Start(std::move(routine), routines);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : routines) handle.Stop();
    routines.clear();
}

bool Component::CallAction(std::string_view name, std::span<const std::any> arguments) {
    // Describe serves for lookup too: given a name, Fields notes whether it came up.
    Fields fields(name, &arguments);
    Describe(fields);
    return fields.FoundAction();
}

bool Component::HasAction(std::string_view name) {
    Fields fields(name, nullptr);
    Describe(fields);
    return fields.FoundAction();
}

void Component::Refresh() {
    if (!created && object->IsActiveInHierarchy()) {
        // Set before the hook, so a Refresh from within OnCreate does not call it again.
        created = true;
        Log::Guard([this] { OnCreate(); });
    }
    if (live == (enabled && object->IsActiveInHierarchy())) return;

    // Changed before the hook: if OnEnable disables the component, the nested Refresh sees it live
    // and calls OnDisable.
    live = !live;
    if (live) {
        Scene::Current().Enlist(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        Scene::Current().Delist(*this);
        Log::Guard([this] { OnDisable(); });
    }
}
