/*
 * Destroys, recycles or relayers scene objects and their children. The two loops that empty a
 * parent go through a copied list from the last child to the first, and DestroySafe does the
 * removal for both. SetLayer leaves the hierarchy as it is and walks the live child list.
 */
#include "framework/core/utils/v_scene_object.h"

#include "framework/core/logging/v_debug.h"
#include "framework/core/pools/object_pool.h"

namespace Utils {
namespace {

// A copy, because the loops below take the children away.
std::vector<SceneObject*> LastChildFirst(const SceneObject& parent) {
    return {parent.Children().rbegin(), parent.Children().rend()};
}

} // namespace

void VSceneObject::DestroySafe(SceneObject* object) {
    if (!object) return;
    object->SetActive(false); // or leaving an inactive parent would wake it for the rest of the frame
    // Must come before Destroy, so that code which counts the parent's children right afterwards
    // no longer finds this one.
    object->SetParent(nullptr);
    object->Destroy();
}

void VSceneObject::DestroyAllChildren(SceneObject& parent) {
    for (SceneObject* child : LastChildFirst(parent)) DestroySafe(child);
}

void VSceneObject::RecycleAllChildren(SceneObject& parent, ObjectPool& pool, bool destroyUnreusable) {
    for (SceneObject* child : LastChildFirst(parent)) {
        // The ReusableObject component marks what the pool takes back. An object without it goes
        // to one of the branches below.
        if (child->Find<ReusableObject>())
            pool.Recycle(*child);
        else if (destroyUnreusable)
            DestroySafe(child);
        else
            VDebug::LogError(Format("Failed to recycle \"{0}\" because it is not a reusable object.", child->Name()));
    }
}

// Works from the top down and includes inactive or active children alike, as it checks no state.
// The name is looked up again for each object.
void VSceneObject::SetLayer(SceneObject& object, std::string_view layerName, bool recursive) {
    object.SetLayer(Layer::Named(layerName));
    if (!recursive) return;
    for (SceneObject* child : object.Children()) SetLayer(*child, layerName, true);
}

std::string VSceneObject::GetFullName(const SceneObject& object) {
    return object.Path();
}

} // namespace Utils
