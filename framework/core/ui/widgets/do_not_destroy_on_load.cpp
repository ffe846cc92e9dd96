/*
 * Detaches its object from any parent first, so that it is a root when it is marked to be kept.
 */
#include "framework/core/ui/widgets/do_not_destroy_on_load.h"

#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(DoNotDestroyOnLoad);

std::string DoNotDestroyOnLoad::GetPath(const SceneObject& object) {
    return "/" + object.Path();
}

void DoNotDestroyOnLoad::Start() {
    if (Object().Parent()) Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}
