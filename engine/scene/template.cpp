/*
 * Indexes the definitions in the templates and screens folders by name and turns them into scene
 * objects. A lookup gives a Template, which makes a Blueprint from its definition when first asked
 * to build and keeps it for later builds. Building and waking are separate steps, so that a pose
 * can be set between them. Objects from XML text take the same build and wake route but never
 * enter the index.
 */
#include "engine/scene/template.h"

#include <deque>
#include <map>

#include <fmt/core.h>

#include "engine/assets/catalog.h"
#include "engine/core/app_static.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/definitions.h"
#include "engine/scene/scene.h"

namespace {

struct Library {
    Library() {
        for (const char* folder : {"templates", "screens"}) {
            for (const DataNode* definition : Definitions::InFolder(folder)) Add(*definition);
        }
    }

    void Add(const DataNode& definition) {
        if (definition.key != "Template" && definition.key != "Screen")
            definition.Fail("expected a Template or a Screen");
        // Templates and screens share one set of names. On a repeat try_emplace leaves the first
        // entry alone, so the failure can point at both definitions.
        const auto [entry, isNew] = byName.try_emplace(definition.At("name").text, definition);
        if (!isNew) Definitions::FailRepeated(definition, entry->second.Definition());
    }

    // The keys are views into the definitions' own name texts, so the definitions must outlive the
    // map. Map entries never move, which keeps the pointers from Find and All good as more are
    // added.
    std::map<std::string_view, Template> byName;
};

AppStatic<Library> library;
// A deque keeps its elements in place as it grows at the end, so references to nodes parsed
// earlier stay valid.
AppStatic<std::deque<DataNode>> parsedTexts;

const Catalog TEMPLATES("template", [](std::string_view id) { return Template::Find(id) != nullptr; });

} // namespace

const Template* Template::Find(std::string_view name) {
    const auto entry = library->byName.find(name);
    return entry == library->byName.end() ? nullptr : &entry->second;
}

const Template& Template::Get(std::string_view name) {
    const Template* found = Find(name);
    if (!found) throw std::out_of_range(fmt::format("There is no template \"{}\"", name));
    return *found;
}

// Screens and abstract templates are in the list too.
std::vector<const Template*> Template::All() {
    std::vector<const Template*> all;
    for (const auto& entry : library->byName) all.push_back(&entry.second);
    return all;
}

Template::Template(const DataNode& definition) : definition(definition) {}

Template::~Template() = default;

const std::string& Template::Name() const {
    return definition.At("name").text;
}

bool Template::IsScreen() const {
    return definition.key == "Screen";
}

// Asks the template's own definition, without resolving the blueprint. A missing flag means false.
bool Template::IsAbstract() const {
    const DataNode* flag = definition.Find("abstract");
    return flag && ReadAs<bool>(*flag);
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& object = Resolved().Build(Name() + "(Clone)", parent);
    Blueprint::Wake(object);
    return object;
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
    SceneObject& object = Resolved().Build(Name() + "(Clone)", parent);
    // The object already has its parent here and is not yet awake, so its hooks find it in its
    // final place.
    object.SetPosition(position);
    object.SetRotation(rotation);
    Blueprint::Wake(object);
    return object;
}

const SceneObject& Template::Prototype() const {
    // Built on the first call under the plain name, and without the Wake call that Instantiate
    // makes.
    if (!prototype) prototype = &Resolved().Build(Name(), &Scene::Current().Shelf());
    return *prototype;
}

const Blueprint& Template::Resolved() const {
    // Made on first need, so the library can be filled before any blueprint is resolved.
    if (!blueprint) blueprint = std::make_unique<Blueprint>(Blueprint::From(definition));
    return *blueprint;
}

void ReadValue(const DataNode& node, TemplateRef& value) {
    const auto name = ReadAs<std::string>(node);
    // Passing the node's place lets the failure name the spot in the data. An empty name skips the
    // check, because it means that the field names no template.
    if (!name.empty()) Catalog::Require("template", name, node.place);
    value = Template::Find(name);
}

SceneObject& InstantiateXml(std::string_view xml, SceneObject* parent) {
    // The parsed node is stored first, so KeepBlueprint gets a reference to a lasting node and not
    // to a temporary.
    const Blueprint& blueprint =
        Scene::Current().KeepBlueprint(parsedTexts->emplace_back(DataNode::ParseXml(xml, "text")));
    SceneObject& object = blueprint.Build(blueprint.name, parent);
    Blueprint::Wake(object);
    return object;
}
