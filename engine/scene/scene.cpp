/*
 * Owns the object tree and drives its components through the phases of a frame. An enabled
 * component joins the list of each phase it takes part in, and waits in `unstarted` until its
 * Start has run; Run starts the pending ones and then walks one list. A component that leaves only
 * empties its slot, and a destroyed object waits in `doomed`, so that entries do not shift under a
 * running pass.
 */
#include "engine/scene/scene.h"

#include "engine/core/app_static.h"
#include "engine/core/log.h"
#include "engine/core/prefetch.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/definitions.h"
#include <algorithm>
#include <utility>

namespace {

AppStatic<Scene> current;

// Depth first: an object is tested before its children, and an inactive one hides its whole
// subtree.
SceneObject* FindTagged(const std::vector<SceneObject*>& objects, std::string_view tag) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveSelf()) continue;
        if (SceneObject* found = object->HasTag(tag) ? object : FindTagged(object->Children(), tag)) return found;
    }
    return nullptr;
}

} // namespace

Scene& Scene::Current() {
    return *current;
}

Scene::Scene() = default;

Scene::~Scene() {
    Clear();
}

SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* root : roots) {
        if (root->Name() != path.substr(0, slash)) continue;
        // Several roots may share the name, so a path that fails below one goes on to the next.
        if (SceneObject* found = slash == path.npos ? root : root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    return FindTagged(roots, tag);
}

void Scene::Load(std::string_view sceneName) {
    // Looked up first: an unknown name throws while the old objects are still there.
    const Blueprint& blueprint = KeepBlueprint(Definitions::SceneNamed(sceneName));
    for (SceneObject* root : roots) {
        if (!root->persistent) root->Destroy();
    }
    DestroyDoomed();

    name = sceneName;
    for (SceneObject* root : blueprint.BuildChildren()) Blueprint::Wake(*root);
    StartPending();
}

void Scene::LoadInBackground(std::string sceneName) {
    loadingName = std::move(sceneName);
    loadProgress = 0;
    // A permission given before this call does not count for the new load.
    activationAllowed = false;
}

void Scene::AdvanceLoad() {
    if (!IsLoading()) return;
    if (loadProgress < LOAD_READY_PROGRESS) {
        // The files are read now, so that the activation has only the objects to make.
        Definitions::SceneNamed(loadingName);
        loadProgress = LOAD_READY_PROGRESS;
    } else if (activationAllowed) {
        // Set before Load, whose hooks may begin another background load; that one's progress of 0
        // must not be overwritten.
        loadProgress = 1;
        Load(loadingName);
    }
}

void Scene::Run(Phase phase) {
    StartPending();

    const std::vector<Entry>& list = phases[int(phase)];
    // Of 100 entries, 25 holes are left alone (100 is not above 100) and 26 are closed (104 is).
    if (holes[int(phase)] * 4 > int(list.size())) CloseHoles(phase);
    switch (phase) {
    case Phase::PHYSICS_STEP: return CallEach<&Component::PhysicsStep>(list);
    case Phase::UPDATE: return CallEach<&Component::Update>(list);
    case Phase::LATE_UPDATE: return CallEach<&Component::LateUpdate>(list);
    }
}

// A component that is enabled meanwhile joins behind `count`, and has its turn the next time.
template <void (Component::*hook)()>
void Scene::CallEach(const std::vector<Entry>& list) {
    const int count = int(list.size());
    for (int slot = 0; slot < count; ++slot) {
        if (slot + FETCH_AHEAD < count) {
            if (const Entry& next = list[slot + FETCH_AHEAD]; next.component) {
                FetchSoon(next.component, next.size);
                FetchSoon(next.object);
            }
        }
        // Read through the list at each turn: an earlier hook may have emptied this slot or made
        // the vector grow.
        if (Component* component = list[slot].component) Log::Guard([&] { (component->*hook)(); });
    }
}

// Those in front of the first hole keep their slots.
void Scene::CloseHoles(Phase phase) {
    std::vector<Entry>& list = phases[int(phase)];
    const auto isHole = [](const Entry& entry) { return entry.component == nullptr; };
    const auto firstHole = std::ranges::find_if(list, isHole);
    const int first = int(firstHole - list.begin());
    list.erase(std::remove_if(firstHole, list.end(), isHole), list.end());
    const int count = int(list.size());
    // Each component that moved must learn its new slot, or Delist would empty another one's
    // entry.
    for (int slot = first; slot < count; ++slot) {
        if (slot + FETCH_AHEAD < count) FetchSoon(list[slot + FETCH_AHEAD].component);
        list[slot].component->phaseSlots[int(phase)] = slot;
    }
    holes[int(phase)] = 0;
}

void Scene::DestroyDoomed() {
    // By index, since an OnDestroy may queue more objects, which then go in the same call. Get is
    // null for an object that already went with its parent or was queued twice.
    for (size_t index = 0; index < doomed.size(); ++index) {
        if (SceneObject* object = doomed[index].Get()) DestroyNow(*object);
    }
    doomed.clear();
}

void Scene::Broadcast(const std::function<void(Component&)>& hook) {
    // The list is a snapshot, so `live` is tested at each turn: an earlier hook may have disabled
    // the component.
    for (Component* component : FindComponents<Component>(Search::ACTIVE_ONLY)) {
        if (component->live) Log::Guard([&] { hook(*component); });
    }
}

void Scene::Clear() {
    for (auto& list : phases) list.clear();
    holes = {};
    while (!roots.empty()) {
        const std::unique_ptr<SceneObject> root(roots.back());
        roots.pop_back();
    }
    delete std::exchange(shelf, nullptr);
}

void Scene::Enlist(Component& component) {
    if (!component.started) unstarted.emplace_back(component);
    for (int phase = 0; phase < PHASE_COUNT; ++phase) {
        if (!component.hasPhase[phase]) continue;
        component.phaseSlots[phase] = int(phases[phase].size());
        phases[phase].push_back({&component, component.object, component.size});
    }
}

void Scene::Delist(Component& component) {
    for (int phase = 0; phase < PHASE_COUNT; ++phase) {
        if (!component.hasPhase[phase]) continue;
        phases[phase][component.phaseSlots[phase]] = {};
        ++holes[phase];
    }
}

void Scene::StartPending() {
    for (size_t index = 0; index < unstarted.size(); ++index) {
        Component* component = unstarted[index].Get();
        // A component enabled twice before its start is queued twice, and the exchange stops the
        // second entry. One that is not live keeps `started` false, so Enlist queues it again.
        if (!component || !component->live || std::exchange(component->started, true)) continue;
        Log::Guard([component] { component->Start(); });
    }
    unstarted.clear();
}

void Scene::DestroyNow(SceneObject& object) {
    object.dying = true;
    // With `dying` set the whole subtree turns inactive, and the hooks for that run while the tree
    // is intact. OnDestroy follows, and the memory goes last.
    object.RefreshActivity();
    for (Component* component : object.FindAllInChildren<Component>()) {
        if (component->created) Log::Guard([component] { component->OnDestroy(); });
    }
    std::erase(object.Siblings(), &object);
    SceneObject* parent = object.parent;
    delete &object;
    if (parent) parent->NotifyChildrenChanged();
}

const Blueprint& Scene::KeepBlueprint(const DataNode& definition) {
    return *blueprints.emplace_back(std::make_unique<Blueprint>(Blueprint::From(definition)));
}

SceneObject& Scene::Shelf() {
    if (!shelf) {
        shelf = new SceneObject("Templates", nullptr);
        shelf->activeSelf = false;
        // The constructor has just appended the shelf to `roots`. Taking it out again hides it
        // from searches and from Load.
        roots.pop_back();
    }
    return *shelf;
}
