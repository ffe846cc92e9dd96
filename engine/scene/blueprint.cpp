/*
 * Turns a blueprint into scene objects in two passes: MakeObjects creates the whole tree with its
 * components, then Load walks the same tree again and reads the fields, parents before children.
 * The second pass pairs the blueprint's children with the object's children by index, so nothing
 * may reorder either between the two. Components are not refreshed until the caller passes the
 * object to Wake.
 */
#include "engine/scene/blueprint.h"

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

SceneObject& Blueprint::Build(std::string objectName, SceneObject* parent) const {
    SceneObject& object = MakeObjects(parent);
    object.name = std::move(objectName);
    try {
        Load(object);
    } catch (...) {
        Scene::Current().DestroyNow(object);
        throw;
    }
    return object;
}

std::vector<SceneObject*> Blueprint::BuildChildren() const {
    // Fields may refer to any object of the scene, so all are made before the first is loaded.
    std::vector<SceneObject*> objects;
    for (const Blueprint& child : children) objects.push_back(&child.MakeObjects(nullptr));
    for (SceneObject* object : objects) object->blueprint->Load(*object);
    return objects;
}

void Blueprint::Wake(SceneObject& object) {
    if (object.parent) object.parent->NotifyChildrenChanged();
    object.RefreshActivity();
}

SceneObject& Blueprint::MakeObjects(SceneObject* parent) const {
    SceneObject& object = *new SceneObject(name, parent);
    object.blueprint = this;
    // A parent has its components before its children are made, so an unset flag hands the
    // parent's answer down the tree. Without a parent it means no rectangle.
    if (isRectangle.value_or(parent && parent->Find<RectTransform>())) {
        object.components.push_back(Component::Make<RectTransform>());
    }
    for (const Part& part : components) object.components.push_back(part.type->make());
    for (const auto& component : object.components) component->object = &object;
    for (const Blueprint& child : children) child.MakeObjects(&object);
    return object;
}

void Blueprint::Load(SceneObject& object) const {
    // The readers below share this copy, so the blueprint stays as it is for the next build.
    std::vector<Fields::Setting> offered = settings;
    Fields ownFields(offered, origin->place, this, &object);
    LoadOwnFields(object, ownFields);

    // A RectTransform, if there is one, comes before the parts, and its settings are addressed to its type.
    const int firstPart = int(object.components.size() - components.size());
    // With three components for two parts, firstPart is 1 and index runs from -1 to 1: -1 is the
    // RectTransform, 0 and 1 are the parts. Without a RectTransform it starts at 0.
    for (int index = -firstPart; index < int(components.size()); ++index) {
        Component& component = *object.components[firstPart + index];
        const DataNode* source = index < 0 ? origin : components[index].origin;
        const void* addressee = index < 0 ? static_cast<const void*>(ComponentType::Find("RectTransform")) : source;
        Fields fields(offered, source->place, addressee, &object);
        fields("enabled", component.enabled);
        component.Describe(fields);
    }
    Fields::RejectUnknown(offered);

    object.Notify(&Component::OnParentChanged);
    for (size_t index = 0; index < children.size(); ++index) children[index].Load(*object.children[index]);
}

void Blueprint::LoadOwnFields(SceneObject& object, Fields& fields) const {
    fields("active", object.activeSelf);
    fields("persistent", object.persistent);
    fields("tag", object.tag);
    // The parent has been loaded by now, so a layer passes down through descendants that name
    // none.
    if (!fields("layer", object.layer) && object.parent) object.layer = object.parent->layer;
    fields("position", object.local.position);
    fields("scale", object.local.scale);
    if (Vec3 angles; fields("rotation", angles)) object.local.rotation = Math::FromEuler(angles);
    object.InvalidateWorld();
}
