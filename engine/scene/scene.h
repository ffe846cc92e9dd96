#pragma once

// The tree of all objects, and the lists through which their hooks are called: in the order in which the components
// were enabled, which for a scene file is the order of the file.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

struct DataNode;

class Scene final {
public:
    // The progress at which a background load rests while its activation is held.
    static constexpr float LOAD_READY_PROGRESS = 0.9f;

    static Scene& Current();

    Scene();
    ~Scene();

    // The name of the scene file that was loaded last.
    const std::string& Name() const { return name; }
    const std::vector<SceneObject*>& Roots() const { return roots; }

    // By its path from the top, active or not; null when there is none.
    SceneObject* Find(std::string_view path) const;
    // The first T in tree order.
    template <class T>
    T* FindComponent(Search search = Search::ALL) const;
    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ALL) const;
    // The first active object with this tag, or null.
    SceneObject* FindWithTag(std::string_view tag) const;

    // Replaces all objects that are not kept across scenes with those of the <Scene> of that name in data/scenes.
    void Load(std::string_view sceneName);
    // The same over the next frames, with the activation held until it is allowed.
    void LoadInBackground(std::string sceneName);
    void AllowActivation() { activationAllowed = true; }
    // 0..1; it is 1 when no load is under way.
    float LoadProgress() const { return loadProgress; }
    bool IsLoading() const { return loadProgress < 1; }

    // For the frame loop
    void AdvanceLoad();
    void Run(Phase phase);
    void DestroyDoomed();
    // Calls `hook` on every component that is active and enabled.
    void Broadcast(const std::function<void(Component&)>& hook);
    // Frees every object without calling a hook.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend class Template;
    friend SceneObject& InstantiateXml(std::string_view xml, SceneObject* parent);
    friend struct Blueprint;

    void Enlist(Component& component);
    void Delist(Component& component);
    void StartPending();
    // Drops a phase's nulls, which are left in place until they are many, so that the lists seldom move.
    void CloseHoles(Phase phase);
    void DestroyNow(SceneObject& object);
    const Blueprint& KeepBlueprint(const DataNode& definition);
    // An inactive parent outside the tree, for prototypes.
    SceneObject& Shelf();

    std::string name;
    std::vector<SceneObject*> roots; // owned
    SceneObject* shelf = nullptr;
    // A component in a phase's list, with what its pass asks for ahead of its turn, so that asking reads nothing of it.
    struct Entry {
        Component* component; // null once it has left
        const SceneObject* object;
        uint32_t size; // of the component, in bytes
    };
    template <void (Component::*hook)()>
    static void CallEach(const std::vector<Entry>& list);

    std::array<std::vector<Entry>, PHASE_COUNT> phases;
    std::array<int, PHASE_COUNT> holes{}; // the emptied entries in each of those lists
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<SceneObject>> doomed;
    uint32_t nextId = 1;

    std::vector<std::unique_ptr<Blueprint>> blueprints; // of the scene files and texts that objects were made from

    std::string loadingName;
    float loadProgress = 1;
    bool activationAllowed = false;
};

template <class T>
T* Scene::FindComponent(Search search) const {
    for (const SceneObject* root : roots) {
        if (search == Search::ACTIVE_ONLY && !root->IsActiveSelf()) continue;
        if (T* found = root->FindInChildren<T>(search)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Scene::FindComponents(Search search) const {
    std::vector<T*> found;
    for (const SceneObject* root : roots) {
        if (search == Search::ALL || root->IsActiveSelf()) root->CollectInChildren(found, search);
    }
    return found;
}
