#pragma once

// A node of the scene's tree: a name, a pose, components and ordered children. `Find...` gives null for what is
// missing; `Get...` and `Child` throw, with the path in the message.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

struct Blueprint;

// What a change of parent leaves as it is.
enum class Keep { WORLD_POSE, LOCAL_POSE };
// Whether a search enters inactive objects.
enum class Search { ALL, ACTIVE_ONLY };

// The fields that a pose's reads and writes need fill its first two lines of cache.
class alignas(64) SceneObject final : public Referable {
public:
    // A new, empty object, at the top of the scene when it has no parent.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject();

    // A fresh copy of what data made this object from, named after it plus "(Clone)". Later changes are not copied.
    SceneObject& Clone(SceneObject* parent) const;
    // Destroys the object and all below it at the end of the frame.
    void Destroy();
    // Lets an object at the top of the scene survive the change of scene.
    void KeepAcrossScenes() { persistent = true; }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // "Ui/Canvas/Pause".
    std::string Path() const;
    // Rises with every object that is made: the order of creation.
    uint32_t Id() const { return id; }

    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view value) const { return tag == value; }
    void SetTag(std::string value) { tag = std::move(value); }
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value) { layer = value; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // A pool counts both ends of each use, so a count that has changed means that a use is over. See ObjectUse.
    uint32_t UseCount() const { return useCount; }
    void BeginUse() { ++useCount; }
    void EndUse() { ++useCount; }

    // The tree

    // Null at the top of the scene.
    SceneObject* Parent() const { return parent; }
    // Becomes the last child of `newParent`.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WORLD_POSE);
    // True for `ancestor` itself, too.
    bool IsWithin(const SceneObject& ancestor) const;

    // The live list: copy it before a loop that moves or recycles children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return int(children.size()); }
    SceneObject& Child(int index) const;
    // By a relative path such as "Panel/Title", which may hold "." and "..".
    SceneObject& Child(std::string_view path) const;
    SceneObject* FindChild(std::string_view path) const;
    // The first descendant, in tree order, whose path ends in `pathEnd`.
    SceneObject* FindDescendant(std::string_view pathEnd) const;

    int SiblingIndex() const;
    // The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Components. T may be any class or interface of a component.

    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(Component::Make<T>()));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Find() const;
    template <class T>
    T& Get() const {
        return Required(Find<T>());
    }
    // The component of the object at `path`.
    template <class T>
    T& Get(std::string_view path) const {
        return Child(path).Get<T>();
    }
    template <class T>
    std::vector<T*> FindAll() const;

    // These search the object itself and then its descendants, in tree order.
    template <class T>
    T* FindInChildren(Search search = Search::ALL) const;
    template <class T>
    T& GetInChildren() const {
        return Required(FindInChildren<T>());
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::ALL) const;

    // These search the object itself and then its ancestors.
    template <class T>
    T* FindInParents() const;
    template <class T>
    T& GetInParents() const {
        return Required(FindInParents<T>());
    }

    // Calls the named action on every component that has it. False when none has.
    bool CallAction(std::string_view action, std::span<const std::any> arguments = {});

    // The pose, relative to the parent

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalEulerAngles() const { return Math::ToEuler(local.rotation); }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Math::FromEuler(angles)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // The pose in the world

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    // The product of all scales down to here, axis by axis.
    Vec3 WorldScale() const { return World().scale; }
    Vec3 Forward() const { return Rotation() * Math::FORWARD; }
    Vec3 Right() const { return Rotation() * Math::RIGHT; }
    Vec3 Up() const { return Rotation() * Math::UP; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Math::FromEuler(angles)); }
    // Does nothing for a zero direction.
    void SetForward(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }
    // Turns about its own axes.
    void Rotate(Vec3 angles) { SetLocalRotation(local.rotation * Math::FromEuler(angles)); }

    Vec3 LocalToWorld(Vec3 point) const;
    // An axis of scale 0 gives 0.
    Vec3 WorldToLocal(Vec3 point) const;
    Mat4 WorldMatrix() const;

    // Where the object is shown: its position plus its own and its ancestors' `drawOffset`.
    Vec3 DrawPosition() const;

private:
    friend class Scene;
    friend struct Blueprint;

    struct Pose {
        Vec3 position{0};
        Quat rotation = Math::NO_ROTATION;
        Vec3 scale{1};
    };

    SceneObject(std::string name, SceneObject* parent);

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void Notify(void (Component::*hook)());
    void NotifyChildrenChanged() { Notify(&Component::OnChildrenChanged); }
    // Brings `activeInHierarchy` up to date down the tree, and then calls the hooks.
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);

    const Pose& World() const {
        if (worldIsStale) ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    // The world pose from the parent's, which is up to date.
    void PlaceUnder(const Pose& above) const;
    void InvalidateWorld();

    template <class T>
    T& Required(T* component) const {
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    template <class T>
    void Collect(std::vector<T*>& found) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, Search search) const;

    SceneObject* parent;
    std::vector<SceneObject*> children; // owned
    mutable bool worldIsStale = true;   // if set, it is set on all descendants too
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool persistent = false;
    bool dying = false;
    Layer layer;
    Pose local;
    mutable Pose world;

public:
    // A world-space shift for drawing only, by which bodies glide between physics steps.
    Vec3 drawOffset{};

private:
    uint32_t id;
    uint32_t useCount = 0;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
    const Blueprint* blueprint = nullptr;
};

// One use of a pooled object. It tests false once the object has been recycled, even if it is in use again.
class ObjectUse final {
public:
    ObjectUse() = default;
    explicit ObjectUse(SceneObject& object) : object(object), useCount(object.UseCount()) {}

    // Null when the use is over.
    SceneObject* Get() const { return object && object->UseCount() == useCount ? object.Get() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<SceneObject> object;
    uint32_t useCount = 0;
};

template <class T>
T* SceneObject::Find() const {
    for (const auto& component : components) {
        if constexpr (std::is_final_v<T>) {
            if (const Component& each = *component; &typeid(each) == &typeid(T))
                return static_cast<T*>(component.get());
        } else if (T* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void SceneObject::Collect(std::vector<T*>& found) const {
    for (const auto& component : components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
}

template <class T>
std::vector<T*> SceneObject::FindAll() const {
    std::vector<T*> found;
    Collect(found);
    return found;
}

template <class T>
T* SceneObject::FindInChildren(Search search) const {
    if (T* found = Find<T>()) return found;
    for (const SceneObject* child : children) {
        if (search == Search::ACTIVE_ONLY && !child->activeSelf) continue;
        if (T* found = child->FindInChildren<T>(search)) return found;
    }
    return nullptr;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& found, Search search) const {
    Collect(found);
    for (const SceneObject* child : children) {
        if (search == Search::ALL || child->activeSelf) child->CollectInChildren(found, search);
    }
}

template <class T>
std::vector<T*> SceneObject::FindAllInChildren(Search search) const {
    std::vector<T*> found;
    CollectInChildren(found, search);
    return found;
}

template <class T>
T* SceneObject::FindInParents() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (T* found = object->Find<T>()) return found;
    }
    return nullptr;
}
