// Chores on scene objects and their children.
#pragma once

#include <string>
#include <string_view>

class ObjectPool;
class SceneObject;

namespace Utils {

class VSceneObject final {
public:
    // Detaches the object first, so that its parent's child count drops at once. Null is fine.
    static void DestroySafe(SceneObject* object);
    static void DestroyAllChildren(SceneObject& parent);
    // A child that is not a pooled object is destroyed when `destroyUnreusable` is set, and else stays, with an error.
    static void RecycleAllChildren(SceneObject& parent, ObjectPool& pool, bool destroyUnreusable = false);
    static void SetLayer(SceneObject& object, std::string_view layerName, bool recursive);
    // From the root down: "Level/Enemies/Bat".
    static std::string GetFullName(const SceneObject& object);
};

} // namespace Utils

using Utils::VSceneObject;
