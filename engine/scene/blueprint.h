#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"

class ComponentType;
class SceneObject;

// An object tree as data defines it, with its bases, styles and includes folded in, ready to be built many times.
struct Blueprint {
    struct Part {
        const ComponentType* type;
        const DataNode* origin; // the element that added it, and the addressee of its settings
    };

    // `definition` must outlive the result. Throws DataError.
    static Blueprint From(const DataNode& definition);

    // Makes the objects and reads their fields. They lie dormant until `Wake`.
    SceneObject& Build(std::string objectName, SceneObject* parent) const;
    // The same for each child, at the top of the scene.
    std::vector<SceneObject*> BuildChildren() const;
    static void Wake(SceneObject& object);

    std::string name;
    const DataNode* origin = nullptr;
    std::vector<Part> components;
    std::vector<Fields::Setting> settings;
    std::vector<Blueprint> children;
    OrderedMap<std::string, const DataNode*> forwards;
    std::optional<bool> isRectangle; // unset: as its parent

private:
    SceneObject& MakeObjects(SceneObject* parent) const;
    void Load(SceneObject& object) const;
    void LoadOwnFields(SceneObject& object, Fields& fields) const;
};
