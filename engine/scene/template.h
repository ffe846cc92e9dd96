#pragma once

// Object trees that data defines and code makes instances of: every <Template> and <Screen> in data/templates and
// data/screens. docs/formats/objects.md describes the files.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct Blueprint;
struct DataNode;
class SceneObject;

class Template final {
public:
    // Null for an unknown name.
    static const Template* Find(std::string_view name);
    // Throws for an unknown name.
    static const Template& Get(std::string_view name);
    // In the order of their names.
    static std::vector<const Template*> All();

    explicit Template(const DataNode& definition);
    ~Template();

    const std::string& Name() const;
    bool IsScreen() const;
    // A base for other templates, which need not work by itself.
    bool IsAbstract() const;
    const DataNode& Definition() const { return definition; }

    // A new instance named "<name>(Clone)", with the template's own local pose.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    // The same, placed in the world before any hook runs.
    SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

    // An instance outside the scene that never wakes, for reading what the template holds.
    const SceneObject& Prototype() const;

private:
    const Blueprint& Resolved() const;

    const DataNode& definition;
    mutable std::unique_ptr<Blueprint> blueprint;
    mutable SceneObject* prototype = nullptr;
};

// A field that names a template. It is checked as it loads; an empty name gives null.
using TemplateRef = const Template*;
void ReadValue(const DataNode& node, TemplateRef& value);

// Makes an object from XML text, as a file would define it. For tests and tools.
SceneObject& InstantiateXml(std::string_view xml, SceneObject* parent = nullptr);
