/*
 * Builds one map of all materials in the data files and hands out shared pointers to its entries.
 * A property name leads either to a field of the material or, when no field has that name, to a
 * list of pairs. Files are read through the same setters that other code calls, so both follow the
 * same rule.
 */
#include "engine/render/material.h"

#include "engine/assets/catalog.h"
#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"

#include <algorithm>
#include <map>

namespace {

constexpr std::string_view MAIN_COLOR = "_Color";

// The getter and the setter share this table, so they cannot disagree on where a number lives.
// Null sends both to the list of other numbers.
float Material::*FindNumberField(std::string_view property) {
    if (property == "_Exposure") return &Material::exposure;
    if (property == "_DissolveAmount") return &Material::dissolve;
    if (property == "_Gold") return &Material::gold;
    if (property == "_Grey") return &Material::grey;
    return nullptr;
}

auto FindProperty(auto& properties, std::string_view name) {
    return std::ranges::find_if(properties, [name](const auto& property) { return property.first == name; });
}

template <class T>
T GetProperty(const std::vector<std::pair<std::string, T>>& properties, std::string_view name) {
    const auto found = FindProperty(properties, name);
    // Reading a missing property does not add it.
    return found == properties.end() ? T{} : found->second;
}

template <class T>
void SetProperty(std::vector<std::pair<std::string, T>>& properties, std::string_view name, T value) {
    // Overwriting in place keeps names unique, which the search relies on, since it stops at the
    // first match.
    if (const auto found = FindProperty(properties, name); found != properties.end())
        found->second = value;
    else
        properties.emplace_back(name, value);
}

Material ReadMaterial(const DataNode& element) {
    Material material;
    material.name = element.At("name").text;
    for (const DataNode& property : element.members) {
        // The name is already read, and would fail the underscore test below.
        if (property.key == "name") continue;
        if (!property.key.starts_with('_')) property.Fail("a material's properties start with an underscore");
        // The value decides the kind, not the property's name: text that starts with # is stored
        // as a colour, anything else is read as a number.
        if (property.text.starts_with('#'))
            material.SetColor(property.key, ReadAs<Color>(property));
        else
            material.SetFloat(property.key, ReadAs<float>(property));
    }
    return material;
}

struct Library {
    Library() {
        for (const std::string& path : DataFiles::List("materials", ".xml"))
            for (const DataNode& element : DataFiles::Xml(path).items) {
                const auto material = std::make_shared<Material>(ReadMaterial(element));
                // For a name that is already there, emplace keeps the first material and returns
                // false.
                if (!materials.emplace(material->name, material).second)
                    element.Fail("a second material \"" + material->name + '"');
            }
    }

    // The transparent comparison lets a string_view be looked up without making a string of it.
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
};

AppStatic<Library> library;

const Catalog MATERIALS("material", [](std::string_view name) { return library->materials.contains(name); });

} // namespace

std::shared_ptr<Material> Material::Get(std::string_view name) {
    const auto found = library->materials.find(name);
    if (found == library->materials.end()) throw DataError("no material \"" + std::string(name) + '"');
    return found->second;
}

float Material::GetFloat(std::string_view property) const {
    const auto field = FindNumberField(property);
    return field ? this->*field : GetProperty(otherFloats, property);
}

void Material::SetFloat(std::string_view property, float value) {
    if (const auto field = FindNumberField(property))
        this->*field = value;
    else
        SetProperty(otherFloats, property, value);
}

Color Material::GetColor(std::string_view property) const {
    return property == MAIN_COLOR ? color : GetProperty(otherColors, property);
}

void Material::SetColor(std::string_view property, Color value) {
    if (property == MAIN_COLOR)
        color = value;
    else
        SetProperty(otherColors, property, value);
}

void ReadValue(const DataNode& node, std::shared_ptr<Material>& material) {
    // The check comes first because it knows the node's place, which the error from Get lacks.
    // Empty text is looked up like any other name and does not give null.
    Catalog::Require("material", node.text, node.place);
    material = Material::Get(node.text);
}
