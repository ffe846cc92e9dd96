/*
 * Runs two queues of deferred work. Loading steps are placed by priority or by named dependencies;
 * ProcessLoadingQueue then runs them in a routine that pauses after each batch and, if there is a
 * cloud save manager, waits for it before loading counts as done. The runtime queue is served by a
 * routine of its own, begun in Start, which takes at most one action every two frames.
 */
#include "framework/core/lifecycle/resource_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/cloud_save_manager_base.h"
#include "framework/core/time/game_time.h"

#include <algorithm>

namespace {

constexpr int LOADING_QUEUE_BATCH_SIZE = 1;            // steps between two pauses
constexpr float LOADING_QUEUE_UPDATE_INTERVAL = 0.01f; // seconds of real time
constexpr int RUNTIME_QUEUE_UPDATE_INTERVAL_FRAMES = 2;

bool Names(const std::vector<LoadingDependency>& dependencies, const std::string& step) {
    return std::ranges::find(dependencies, step, &LoadingDependency::name) != dependencies.end();
}

template <class T>
T TakeHead(std::deque<T>& queue) {
    // The head leaves the queue before it is run, so an action may add to the queue, and one that
    // fails is not tried again.
    T head = std::move(queue.front());
    queue.pop_front();
    return head;
}

} // namespace

REGISTER_COMPONENT(ResourceManager);

void ResourceManager::Start() {
    EventManager::AddListener<Events::Core::End>(this, [this] { runtimeQueue.clear(); });
    StartRoutine(RunRuntimeQueue());
}

void ResourceManager::AddToLoadingQueue(Action action, std::string name, std::uint32_t priority) {
    LoadingQueue& queue = Instance().loadingQueue;
    const auto isLower = [&](const LoadingQueueElement& step) { return step.priority < priority; };
    // Steps of equal priority keep the order in which they were added: into 5, 3, 0 a new 3 goes
    // before the 0. With priority 0 the step goes before the first one that depends on it, or to
    // the end.
    const auto place = priority > 0 ? std::ranges::find_if(queue, isLower) : Instance().FindFirstDependent(name);
    queue.insert(place, {std::move(action), std::move(name), {}, priority});
}

void ResourceManager::AddToLoadingQueue(Action action, std::string name, std::vector<LoadingDependency> dependencies) {
    LoadingQueue& queue = Instance().loadingQueue;
    const auto isDependency = [&](const LoadingQueueElement& step) { return Names(dependencies, step.name); };
    // The search runs from the back, and base() of the match is the place right after it: a step
    // that needs A turns A, X into A, step, X.
    const auto lastDependency = std::find_if(queue.rbegin(), queue.rend(), isDependency);
    const auto firstDependent = Instance().FindFirstDependent(name);
    const auto place = lastDependency != queue.rend() ? lastDependency.base() : firstDependent;
    // The step goes in after its last dependency in any case; the error tells that its first
    // dependent does not stand at that very place.
    if (firstDependent != queue.end() && firstDependent != place)
        Log::Error(Format("Problematic dependencies/dependents for {0}", name));
    queue.insert(place, {std::move(action), std::move(name), std::move(dependencies), 0});
}

ResourceManager::LoadingQueue::iterator ResourceManager::FindFirstDependent(const std::string& name) {
    return std::ranges::find_if(loadingQueue, [&](const auto& step) { return Names(step.dependencies, name); });
}

void ResourceManager::ProcessLoadingQueue() {
    Instance().loadingDone = false;
    Instance().StartRoutine(Instance().RunLoadingQueue());
}

Routine ResourceManager::RunLoadingQueue() {
    if (CloudSaveManagerBase::Exists()) CloudSaveManagerBase::Instance().LoadAll(false);
    // The total is fixed here, so a step has to be queued before the routine starts to count in
    // the progress.
    loadingStepCount = static_cast<int>(loadingQueue.size());
    loadingStepsFinished = 0;
    while (!loadingQueue.empty()) {
        Log::Guard(TakeHead(loadingQueue).action);
        if (++loadingStepsFinished % LOADING_QUEUE_BATCH_SIZE == 0) co_await RealSeconds(LOADING_QUEUE_UPDATE_INTERVAL);
    }
    if (CloudSaveManagerBase::Exists()) co_await CloudSaveManagerBase::Instance().InitialWait();
    loadingDone = true;
}

bool ResourceManager::IsLoadingDone() {
    return Instance().loadingDone;
}

float ResourceManager::GetLoadingProgress() {
    const ResourceManager& self = Instance();
    if (self.loadingDone) return 1;
    if (self.loadingStepCount == 0) return 0;
    return static_cast<float>(self.loadingStepsFinished) / static_cast<float>(self.loadingStepCount);
}

int ResourceManager::GetLoadingUpdateIntervalFrameCount() {
    const float frameTime = GameTime::UnscaledDeltaTime();
    // At 0.004 s a frame, 2.5 is cut to 2; frames longer than the interval give 1.
    return frameTime > 0 ? std::max(static_cast<int>(LOADING_QUEUE_UPDATE_INTERVAL / frameTime), 1) : 1;
}

void ResourceManager::AddToRuntimeQueue(Action action) {
    Instance().runtimeQueue.push_back(std::move(action));
}

Routine ResourceManager::RunRuntimeQueue() {
    while (true) {
        // Noted before the wait, so an action that reaches an empty queue meanwhile waits for the
        // next round. The queue is checked again afterwards because Events::Core::End may have
        // emptied it.
        const bool heldAction = !runtimeQueue.empty();
        for (int frame = 0; frame < RUNTIME_QUEUE_UPDATE_INTERVAL_FRAMES; ++frame) co_await EndOfFrame();
        if (!heldAction || runtimeQueue.empty()) continue;
        try {
            TakeHead(runtimeQueue)();
        } catch (const std::exception&) {
            // Deferred work may find its subject gone, which is no error.
        }
    }
}
