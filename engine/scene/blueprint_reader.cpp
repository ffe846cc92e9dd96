// Folds the XML that docs/formats/objects.md describes into blueprints.

#include <algorithm>
#include <deque>

#include <fmt/core.h>

#include "engine/assets/data_files.h"
#include "engine/core/app_static.h"
#include "engine/core/strings.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"
#include "engine/scene/definitions.h"
#include "engine/scene/template.h"

namespace {

// Each base, style, instance and child goes one level deeper, starting from 0. Level 64 is still
// accepted and 65 fails, which ends a definition that extends itself before the stack runs out.
constexpr int MAX_NESTING = 64;

// Attributes that a forward or a path has renamed.
AppStatic<std::deque<DataNode>> renamedAttributes;

bool IsRemoval(const DataNode& element) {
    const DataNode* flag = element.Find("remove");
    return flag && ReadAs<bool>(*flag);
}

// These attributes steer the folding itself; Apply files the others as settings.
bool IsStructural(std::string_view attribute) {
    constexpr std::string_view NAMES[] = {"name", "extends", "style", "abstract", "index", "remove"};
    return std::ranges::find(NAMES, attribute) != std::end(NAMES);
}

const DataNode& TemplateDefinition(const DataNode& reference) {
    const auto found = ReadAs<TemplateRef>(reference);
    if (!found) reference.Fail("the template's name is empty");
    return found->Definition();
}

// Files one attribute under the object it is meant for. A key such as "Panel.Title.text" goes to
// the child Panel as "Title.text", then to Title as "text", and each child on the way may apply
// its own forwards. A forward's targets are assigned with mayForward off, so a forward "color" may
// list "color" itself among its targets without going round for ever.
void Assign(Blueprint& object, std::string_view key, const DataNode& attribute, bool mayForward = true) {
    if (const size_t point = key.find('.'); point != key.npos) {
        const auto child = std::ranges::find(object.children, key.substr(0, point), &Blueprint::name);
        if (child == object.children.end()) {
            attribute.Fail(fmt::format("\"{}\" has no child \"{}\"", object.name, key.substr(0, point)));
        }
        Assign(*child, key.substr(point + 1), attribute);
    } else if (const auto* forward = mayForward ? object.forwards.Find(key) : nullptr) {
        for (std::string_view target : Strings::Words((*forward)->text)) Assign(object, target, attribute, false);
    } else if (key == attribute.key) {
        object.settings.push_back({&attribute});
    } else {
        // Settings hold pointers to nodes, so the renamed copy needs an address that lasts. A
        // deque does not move its elements when it grows at the end, as a vector would.
        DataNode& renamed = renamedAttributes->emplace_back(attribute);
        renamed.key = key;
        object.settings.push_back({&renamed});
    }
}

// Lays one element over a blueprint. What the blueprint holds beforehand is inherited, and can be changed.
class Layering final {
public:
    Layering(Blueprint& object, int depth) : object(object), depth(depth) {}

    // The order matters: base, then styles, then the element's own items, then its attributes.
    // Attributes come last because their paths and forwards may lead to children and forwards that
    // the items have just added.
    void Apply(const DataNode& element) {
        if (depth > MAX_NESTING) element.Fail("a template or style contains itself");
        if (element.key == "Screen") object.isRectangle = true;
        if (const DataNode* base = element.Find("extends")) {
            Inherit(element.key == "Style" ? Definitions::Style(base->text, base->place) : TemplateDefinition(*base));
        }
        InheritStyles(element);

        // Taken after the bases and styles and before the items, so it lists only what came from
        // elsewhere. Two items of one new name therefore make two children.
        inheritedChildren = {};
        for (const Blueprint& child : object.children) inheritedChildren.push_back(child.name);
        inheritedParts = object.components;
        for (const DataNode& item : element.items) AddItem(item);
        for (const DataNode& attribute : element.members) {
            if (!IsStructural(attribute.key)) Assign(object, attribute.key, attribute);
        }
    }

    // Applies an element whose tag names a template or a component.
    void ApplyTagged(const DataNode& element) {
        const void* addressee = nullptr;
        if (const Template* base = Template::Find(element.key)) {
            // Only a new object has this element as its origin. An inherited child keeps the
            // origin of the element that first made it, and already holds its template's content.
            if (object.origin == &element) Inherit(base->Definition());
        } else if (const ComponentType* type = ComponentType::Find(element.key)) {
            // PartFor needs this list before Apply fills it. Apply then takes it again, with this
            // part included, so an unnamed item of the same type inside the element changes this
            // part and adds no second one.
            inheritedParts = object.components;
            addressee = PartFor(*type, element);
        } else if (element.key != "Object") {
            element.Fail(fmt::format("no component or template \"{}\"", element.key));
        }
        Apply(element);

        // Every component has this field, so it must not go to whichever comes first.
        for (Fields::Setting& setting : object.settings) {
            // Nodes are compared by address, so an inherited "enabled" keeps its addressee. If the
            // element has none, Find gives null, which matches no setting.
            if (setting.node == element.Find("enabled")) setting.addressee = addressee;
        }
    }

private:
    // A fresh Layering over the same object keeps its own lists of what is inherited, so the base
    // cannot use up entries of the element that extends it.
    void Inherit(const DataNode& definition) { Layering(object, depth + 1).Apply(definition); }

    void InheritStyles(const DataNode& element) {
        const DataNode* styles = element.Find("style");
        if (!styles) return;
        for (std::string_view name : Strings::Words(styles->text)) Inherit(Definitions::Style(name, styles->place));
    }

    // A name decides before the tag does: an element tagged with a component type is a child if it
    // has a name, and a component of this object if not. An unnamed element with another tag
    // becomes a child named after its tag.
    void AddItem(const DataNode& item) {
        if (item.key == "Forward") {
            for (const DataNode& forward : item.members) object.forwards[forward.key] = &forward;
        } else if (item.key == "Include") {
            Include(item);
        } else if (const DataNode* name = item.Find("name")) {
            AddChild(name->text, item);
        } else if (const ComponentType* type = ComponentType::Find(item.key)) {
            AddComponent(*type, item);
        } else {
            AddChild(item.key, item);
        }
    }

    void Include(const DataNode& include) {
        if (include.members.size() != 1) include.Fail("an include takes one of screen, template, file and folder");
        const DataNode& source = include.members[0];
        if (source.key == "screen" || source.key == "template") {
            AddInstance(TemplateDefinition(source));
        } else if (source.key == "file") {
            if (!DataFiles::Exists(source.text)) source.Fail(fmt::format("no file \"{}\"", source.text));
            for (const DataNode& item : DataFiles::Xml(source.text).items) AddItem(item);
        } else if (source.key == "folder") {
            for (const DataNode* definition : Definitions::InFolder(source.text)) {
                // Abstract templates in a folder get no instance.
                if (!Template::Get(definition->At("name").text).IsAbstract()) AddInstance(*definition);
            }
        } else {
            source.Fail(fmt::format("unknown field \"{}\"", source.key));
        }
    }

    // The definition's own tag names no component or template to look up, hence Apply and not
    // ApplyTagged.
    void AddInstance(const DataNode& definition) {
        Layering(ChildNamed(definition.At("name").text, definition), depth + 1).Apply(definition);
    }

    // The inherited child of that name, which can be changed once, or else a new one.
    Blueprint& ChildNamed(const std::string& name, const DataNode& element) {
        const auto inherited = std::ranges::find(inheritedChildren, name);
        if (inherited != inheritedChildren.end()) {
            inheritedChildren.erase(inherited);
            return *std::ranges::find(object.children, name, &Blueprint::name);
        }
        if (IsRemoval(element)) element.Fail(fmt::format("there is no inherited \"{}\" to remove", name));
        // The reference returned is good only until object.children next grows or shrinks.
        Blueprint& child = object.children.emplace_back();
        child.name = name;
        child.origin = &element;
        return child;
    }

    void AddChild(const std::string& name, const DataNode& element) {
        Blueprint& child = ChildNamed(name, element);
        const auto position = object.children.begin() + (&child - object.children.data());
        if (IsRemoval(element)) {
            object.children.erase(position);
            return;
        }
        // This changes only what lies within the child, so both the reference and the position
        // still hold afterwards.
        Layering(child, depth + 1).ApplyTagged(element);
        if (const DataNode* index = element.Find("index")) {
            Blueprint moved = std::move(child);
            object.children.erase(position);
            // The child is already taken out, so the range is that of the remaining ones: of four
            // children, three remain, and index 9 becomes 3, the end, while -2 becomes 0.
            const int to = std::clamp(ReadAs<int>(*index), 0, int(object.children.size()));
            object.children.insert(object.children.begin() + to, std::move(moved));
        }
    }

    // The addressee for the settings of an inherited component of that type, or else of a new one.
    const void* PartFor(const ComponentType& type, const DataNode& element) {
        // A RectTransform is kept as a flag and not as a part. Its settings go to the address of
        // its type, which Blueprint::Load looks up again.
        if (type.name == "RectTransform") {
            object.isRectangle = !IsRemoval(element);
            return &type;
        }
        // Each inherited part can be taken once: with one inherited part of a type, the first
        // element of that type changes it and the second adds another.
        const auto inherited = std::ranges::find(inheritedParts, &type, &Blueprint::Part::type);
        if (inherited == inheritedParts.end())
            return object.components.emplace_back(Blueprint::Part{&type, &element}).origin;
        const DataNode* origin = inherited->origin;
        inheritedParts.erase(inherited);
        return origin;
    }

    void AddComponent(const ComponentType& type, const DataNode& element) {
        const void* addressee = PartFor(type, element);
        if (IsRemoval(element)) {
            // For a part that was not inherited, PartFor has just added one, which goes again
            // here. Such a removal changes nothing and, unlike that of a child, does not fail.
            std::erase_if(object.components, [&](const Blueprint::Part& part) { return part.origin == addressee; });
            std::erase_if(object.settings,
                          [&](const Fields::Setting& setting) { return setting.addressee == addressee; });
            return;
        }
        // A style is laid over the whole object. As PartFor has already run, the style finds this
        // component among the inherited parts, and the element's own attributes follow the
        // style's.
        InheritStyles(element);
        for (const DataNode& attribute : element.members) {
            if (attribute.key != "style") object.settings.push_back({&attribute, addressee});
        }
        for (const DataNode& item : element.items) object.settings.push_back({&item, addressee, true});
    }

    Blueprint& object;
    int depth;
    // What the current element may still change; entries are struck off as they are used.
    std::vector<std::string> inheritedChildren;
    std::vector<Blueprint::Part> inheritedParts;
};

} // namespace

Blueprint Blueprint::From(const DataNode& definition) {
    Blueprint blueprint;
    const DataNode* name = definition.Find("name");
    blueprint.name = name ? name->text : definition.key;
    // Must be set before the layering, as ApplyTagged takes in a template only for the object's
    // origin.
    blueprint.origin = &definition;
    if (definition.key == "Template" || definition.key == "Screen" || definition.key == "Scene") {
        Layering(blueprint, 0).Apply(definition);
    } else {
        Layering(blueprint, 0).ApplyTagged(definition);
    }
    return blueprint;
}
