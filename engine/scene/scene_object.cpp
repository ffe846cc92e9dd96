/*
 * Keeps the tree of objects, their active state and their poses consistent while hooks may change
 * any of them. Activity is pushed down the tree at once: flags first, then the components' hooks.
 * World poses are pulled instead: a change marks the subtree stale, and the next read works the
 * pose out from the parent's. Changes of parent or order go through Siblings, which is the
 * parent's children or, at the top, the scene's roots.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scene.h"

namespace {

// Keeps infinities out of poses below a flattened axis: (6, 4, 5) by (2, 0, 5) gives (3, 0, 1).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(value.x, divisor.x), divide(value.y, divisor.y), divide(value.z, divisor.z)};
}

// Most poses are neither turned nor scaled: holders, pools and the bodies of a crowd. Such a pose only shifts, and the
// sum comes out as the full product would, but for the sign of a zero. The bits are compared, which takes fewer steps
// than comparing the numbers.
template <class Pose>
bool OnlyShifts(const Pose& pose) {
    static constexpr struct {
        Quat rotation;
        Vec3 scale;
    } PLAIN{Math::NO_ROTATION, Vec3(1)};
    // The comparison takes rotation and scale as one block of seven floats, so `scale` must follow
    // `rotation` without a gap. A component of -0 fails the test, which only costs the full
    // product.
    static_assert(offsetof(Pose, scale) == offsetof(Pose, rotation) + sizeof(Quat) && sizeof(PLAIN) == 28);
    return std::memcmp(&pose.rotation, &PLAIN, sizeof(PLAIN)) == 0;
}

// A point in the space of a pose, placed in the space around it, and back.
template <class Pose>
Vec3 Place(const Pose& pose, Vec3 point) {
    if (OnlyShifts(pose)) return pose.position + point;
    return pose.position + pose.rotation * (pose.scale * point);
}

template <class Pose>
Vec3 Unplace(const Pose& pose, Vec3 point) {
    if (OnlyShifts(pose)) return point - pose.position;
    // Undoes Place in reverse order: shift, turn, scale. The conjugate is the inverse only for a
    // unit quaternion, which is why SetLocalRotation normalizes.
    return DivideOrZero(glm::conjugate(pose.rotation) * (point - pose.position), pose.scale);
}

// Compares whole steps from the last one upwards. For "Canvas/Pause" the object must be named
// "Pause" and its parent "Canvas"; what lies above is not read. Without a slash, npos + 1 wraps to
// 0 and the whole text is the step.
bool PathEndsIn(const SceneObject* object, std::string_view pathEnd) {
    for (; object; object = object->Parent()) {
        const size_t slash = pathEnd.rfind('/');
        if (object->Name() != pathEnd.substr(slash + 1)) return false;
        if (slash == pathEnd.npos) return true;
        pathEnd = pathEnd.substr(0, slash);
    }
    return false;
}

} // namespace

// The object starts with `activeInHierarchy` false and without a call to any hook; Create brings
// its activity up to date afterwards.
SceneObject::SceneObject(std::string name, SceneObject* parent)
    : parent(parent), layer(parent ? parent->layer : Layer()), id(Scene::Current().nextId++), name(std::move(name)) {
    Siblings().push_back(this);
}

SceneObject::~SceneObject() {
    // Children go before the object's own components, both from last to first. Each is off its
    // list before its destructor runs.
    while (!children.empty()) {
        const std::unique_ptr<SceneObject> child(children.back());
        children.pop_back();
    }
    while (!components.empty()) {
        const std::unique_ptr<Component> component = std::move(components.back());
        components.pop_back();
    }
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = *new SceneObject(std::move(name), parent);
    object.RefreshActivity();
    if (parent) parent->NotifyChildrenChanged();
    return object;
}

SceneObject& SceneObject::Clone(SceneObject* cloneParent) const {
    // Only an object made from a blueprint has one; those from Create do not.
    if (!blueprint) throw std::logic_error(Path() + " was not made from data and cannot be cloned");
    SceneObject& clone = blueprint->Build(name + "(Clone)", cloneParent);
    Blueprint::Wake(clone);
    return clone;
}

void SceneObject::Destroy() {
    // Only queues the object: it stays in the tree, active and findable, until
    // Scene::DestroyDoomed.
    Scene::Current().doomed.emplace_back(this);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Hooks may change the tree, so all flags are settled before the first one runs.
    std::vector<Component*> affected;
    PropagateActivity(affected);
    for (Component* component : affected) component->Refresh();
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf && !dying && (!parent || parent->activeInHierarchy);
    // A child's flag depends on its own state and this one, so an unchanged flag ends the walk:
    // switching an object off below an inactive parent calls no hooks.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (SceneObject* child : children) child->PropagateActivity(affected);
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent) return;
    // A cycle would make the walks up the tree, such as Path, endless.
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own ancestor");

    // Must be read before the move, as World() is worked out through the current parent.
    const Pose before = keep == Keep::WORLD_POSE ? World() : Pose();
    // Siblings() follows `parent`, so the object leaves the old list before the exchange and joins
    // the new one after it.
    std::erase(Siblings(), this);
    SceneObject* oldParent = std::exchange(parent, newParent);
    Siblings().push_back(this);
    InvalidateWorld();
    if (keep == Keep::WORLD_POSE) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // World scales multiply axis by axis, so dividing restores them: a world scale of 2 under
        // a parent of 4 becomes 0.5 locally. Where the parent's scale is 0, the local one becomes
        // 0.
        SetLocalScale(parent ? DivideOrZero(before.scale, parent->WorldScale()) : before.scale);
    }

    Notify(&Component::OnParentChanged);
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
    // The new parent may differ in activity, so this comes once links and pose are settled.
    RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return *children[index];
}

SceneObject& SceneObject::Child(std::string_view path) const {
    SceneObject* child = FindChild(path);
    if (!child) throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
    return *child;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // Ends the search at a missing object or at the last step, and otherwise hands the rest of the
    // path on. A ".." at the top of the scene therefore gives null.
    auto follow = [&](SceneObject* next) {
        return !next || slash == path.npos ? next : next->FindChild(path.substr(slash + 1));
    };

    if (step == ".") return follow(const_cast<SceneObject*>(this));
    if (step == "..") return follow(parent);
    for (SceneObject* child : children) {
        // Children may share a name: if the first "Panel" has no "Title", "Panel/Title" is still
        // found in the second.
        if (SceneObject* found = child->name == step ? follow(child) : nullptr) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view pathEnd) const {
    for (SceneObject* child : children) {
        // The match climbs from the child and may pass this object: called on "Canvas",
        // "Canvas/Pause" finds its child "Pause".
        if (PathEndsIn(child, pathEnd)) return child;
        if (SceneObject* found = child->FindDescendant(pathEnd)) return found;
    }
    return nullptr;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : Scene::Current().roots;
}

int SceneObject::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the object was taken out: among three siblings, index 5 becomes 2, the last
    // place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::Notify(void (Component::*hook)()) {
    // By index with the size read anew, since a hook may add components, which then get the call
    // too.
    for (size_t index = 0; index < components.size(); ++index) Log::Guard([&] { (*components[index].*hook)(); });
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    // Set before the hooks, which may need the object. `added` refers to the component itself, not
    // to the vector's slot, so it holds if a hook attaches another.
    added.object = this;
    added.OnParentChanged();
    added.Refresh();
    return added;
}

bool SceneObject::CallAction(std::string_view action, std::span<const std::any> arguments) {
    bool found = false;
    for (size_t index = 0; index < components.size(); ++index)
        found |= components[index]->CallAction(action, arguments);
    return found;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    local.position = position;
    InvalidateWorld();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    local.rotation = glm::normalize(rotation);
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    local.scale = scale;
    InvalidateWorld();
}

// A body that physics moves is read again in the next step; its parent's pose is at hand now, so its own is worked out
// here instead of on that read.
void SceneObject::SetPosition(Vec3 position) {
    if (!parent) return SetLocalPosition(position);
    const Pose& above = parent->World();
    SetLocalPosition(Unplace(above, position));
    // SetLocalPosition has marked this object and its descendants stale; this freshens only its
    // own pose. `above` still holds, because marking goes downwards only.
    PlaceUnder(above);
}

void SceneObject::SetRotation(Quat rotation) {
    // The world rotation is the parent's times the local one, so the parent's inverse goes in
    // front.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetForward(Vec3 direction) {
    if (Math::Normalized(direction) != Vec3(0)) SetRotation(Math::LookRotation(direction));
}

Vec3 SceneObject::LocalToWorld(Vec3 point) const {
    return Place(World(), point);
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    return Unplace(World(), point);
}

Mat4 SceneObject::WorldMatrix() const {
    const Pose& pose = World();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    // Scaling the columns applies the scale before the rotation, in the same order as Place.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

Vec3 SceneObject::DrawPosition() const {
    Vec3 position = Position();
    // Offsets are added as they are, without the ancestors' rotation or scale, because they are in
    // world space.
    for (const SceneObject* object = this; object; object = object->parent) position += object->drawOffset;
    return position;
}

void SceneObject::ComputeWorld() const {
    // Climbs to the nearest ancestor with a fresh pose and works down from there, so no fresh
    // object is left below a stale one.
    if (parent) return PlaceUnder(parent->World());
    world = local;
    worldIsStale = false;
}

// Under a parent at (10, 0, 0) with scale 2 and no rotation, a local position of (1, 0, 0) lands
// at (12, 0, 0).
void SceneObject::PlaceUnder(const Pose& above) const {
    if (OnlyShifts(above))
        world = {above.position + local.position, local.rotation, local.scale};
    else
        world = {Place(above, local.position), above.rotation * local.rotation, above.scale * local.scale};
    worldIsStale = false;
}

void SceneObject::InvalidateWorld() {
    // A stale object has only stale descendants, so the walk can stop here. Repeated moves without
    // a read in between visit the subtree once.
    if (std::exchange(worldIsStale, true)) return;
    for (SceneObject* child : children) child->InvalidateWorld();
}
