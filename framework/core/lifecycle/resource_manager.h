// Owns the loading queue, in which every manager does its initialisation as one named step behind the loading bar, and
// the runtime queue, which spreads deferred work over frames. A manager queues its step when it starts:
//
//     void Kennel::Start() {
//         ResourceManager::AddToLoadingQueue(this, &Kennel::Init, After<class UserManager, class Pantry>());
//     }
//
// A step is only ordered against the steps already queued, so the start-up scene lists dependencies first.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// Names a step that must run first.
struct LoadingDependency {
    std::string name;
    bool operator==(const LoadingDependency&) const = default;
};

// The steps of these managers, which need only be declared.
template <class... Managers>
std::vector<LoadingDependency> After() {
    return {LoadingDependency{TypeName<Managers>()}...};
}

class ResourceManager final : public Component, public Singleton<ResourceManager> {
public:
    using Action = std::function<void()>;

    static constexpr std::uint32_t HIGHEST_PRIORITY = 4294967295;

    // Queues a manager's step under the name of its class. `order` is a priority or the result of After<...>().
    template <std::derived_from<Component> Manager, class Step, class Order = std::uint32_t>
    static void AddToLoadingQueue(Manager* manager, Step step, Order order = 0) {
        AddToLoadingQueue([manager, step] { std::invoke(step, manager); }, TypeName(typeid(*manager)),
                          std::move(order));
    }

    // Higher priorities run first. Priority 0 goes before the first step that depends on it, else last.
    static void AddToLoadingQueue(Action action, std::string name, std::uint32_t priority = 0);
    // Goes behind its last dependency, else before the first step that depends on it, else last.
    static void AddToLoadingQueue(Action action, std::string name, std::vector<LoadingDependency> dependencies);

    static void ProcessLoadingQueue();
    static bool IsLoadingDone();
    // 0 to 1.
    static float GetLoadingProgress();
    // How many frames the pause between two steps spans; at least 1.
    static int GetLoadingUpdateIntervalFrameCount();

    // One action runs every second frame. An in-place restart discards those that have not run.
    static void AddToRuntimeQueue(Action action);

private:
    struct LoadingQueueElement {
        Action action;
        std::string name;
        std::vector<LoadingDependency> dependencies;
        std::uint32_t priority;
    };
    using LoadingQueue = std::deque<LoadingQueueElement>;

    void Start() override;
    LoadingQueue::iterator FindFirstDependent(const std::string& name);
    Routine RunLoadingQueue();
    Routine RunRuntimeQueue();

    LoadingQueue loadingQueue;
    std::deque<Action> runtimeQueue;
    bool loadingDone = false;
    int loadingStepCount = 0;
    int loadingStepsFinished = 0;
};
