/*
 * Turns DataNode trees into typed values and runs `Describe` methods in one of three modes of
 * `Fields`: loading, finding an action, or listing names. While loading, a request for a field
 * goes through `Take`, which marks the matching settings as taken and hands back the node for a
 * `ReadValue` overload. `RejectUnknown` has to run after the description, since whatever is still
 * unmarked then counts as an error. Failures are raised at the place of the node, or at that of
 * the record when a field is absent.
 */
#include "engine/assets/fields.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/catalog.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace {

// Names the key and the text only where there are any: the value "abc" under "radius" gives:
// expected a number for "radius", not "abc".
[[noreturn]] void FailExpecting(const DataNode& node, std::string_view expected) {
    const std::string subject = node.key.empty() ? "" : fmt::format(" for \"{}\"", node.key);
    const std::string found = node.kind == DataNode::Kind::VALUE ? fmt::format(", not \"{}\"", node.text) : "";
    node.Fail(fmt::format("expected {}{}{}", expected, subject, found));
}

template <class T>
T Expect(const std::optional<T>& parsed, const DataNode& node, std::string_view expected) {
    // The kind is tested as well as the parse, because a record read from XML carries text too and
    // could otherwise pass for a number.
    if (!parsed || node.kind != DataNode::Kind::VALUE) FailExpecting(node, expected);
    return *parsed;
}

template <class Vector>
void ReadVector(const DataNode& node, Vector& vector) {
    std::vector<std::string_view> numbers = Strings::Words(node.text);
    for (const DataNode& item : node.items) numbers.push_back(item.text);
    const bool isUniform = numbers.size() == 1;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        // The count is settled before anything is indexed. For a Vec3, "2" sets all three axes to
        // 2, "1 2 3" sets one each, and "1 2" fails.
        const bool fits = isUniform || int(numbers.size()) == Vector::length();
        const auto number = fits ? Strings::ParseFloat(numbers[isUniform ? 0 : axis]) : std::nullopt;
        if (!number) FailExpecting(node, fmt::format("{} numbers", Vector::length()));
        vector[axis] = *number;
    }
}

} // namespace

void ReadValue(const DataNode& node, bool& value) {
    // Only these four spellings pass, in lower case: "True" or "yes" fails.
    value = node.text == "true" || node.text == "1";
    if (!value && node.text != "false" && node.text != "0") FailExpecting(node, "true or false");
}

void ReadValue(const DataNode& node, int& value) {
    value = Expect(Strings::ParseInt(node.text), node, "a whole number");
}

void ReadValue(const DataNode& node, uint32_t& value) {
    // Read in 64 bits first, so that a value out of range is caught rather than wrapped:
    // 4294967295 passes, -1 and 4294967296 fail.
    const auto wide = ReadAs<int64_t>(node);
    if (wide < 0 || wide > UINT32_MAX) FailExpecting(node, "an unsigned number");
    value = uint32_t(wide);
}

void ReadValue(const DataNode& node, int64_t& value) {
    value = Expect(Strings::ParseInt64(node.text), node, "a whole number");
}

void ReadValue(const DataNode& node, float& value) {
    value = Expect(Strings::ParseFloat(node.text), node, "a number");
}

void ReadValue(const DataNode& node, double& value) {
    value = Expect(Strings::ParseDouble(node.text), node, "a number");
}

void ReadValue(const DataNode& node, std::string& value) {
    if (node.kind != DataNode::Kind::VALUE) FailExpecting(node, "a text");
    value = node.text;
}

void ReadValue(const DataNode& node, Vec2& value) {
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Vec3& value) {
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadValue(const DataNode& node, Color& value) {
    value = Expect(Color::Parse(node.text), node, "a colour");
}

void ReadValue(const DataNode& node, DataNode& value) {
    value = node;
}

// `reader` is an identity to compare with each setting's addressee and is never dereferenced here.
// The settings and the place are not copied, so both must outlive this object.
Fields::Fields(std::span<Setting> settings, const DataPlace& place, const void* reader, SceneObject* owner)
    : settings(settings), place(&place), reader(reader), owner(owner) {}

// With no settings and a null `place`, fields keep their values and the loading checks stay
// silent.
Fields::Fields(std::string_view action, const ActionArguments* arguments) : action(action), arguments(arguments) {}

Fields::Fields(std::vector<std::string>& names) : names(&names) {}

bool Fields::Reference(std::string_view name, std::string& id, std::string_view kind) {
    const DataNode* node = Take(name);
    if (!node) return false;
    ReadValue(*node, id);
    // An empty id means "none" and skips the lookup, but the field still counts as given.
    if (!id.empty()) Catalog::Require(kind, id, node->place);
    return true;
}

std::vector<const DataNode*> Fields::TakeElements(std::string_view tag) {
    std::vector<const DataNode*> elements;
    for (Setting& setting : settings) {
        // Unlike `Take`, this passes over elements without an addressee: they must be addressed to
        // this very reader.
        if (!setting.isElement || setting.addressee != reader || (!tag.empty() && setting.node->key != tag)) continue;
        setting.taken = true;
        elements.push_back(setting.node);
    }
    return elements;
}

void Fields::Check(bool condition, std::string_view reason) const {
    if (!condition && IsLoading()) place->Fail(reason);
}

// The address of `node` serves as both addressee and reader, so the record may take all of its own
// settings. The list is filled before `Fields` gets a span of it, as growing it later could leave
// that span dangling.
void Fields::ReadRecord(const DataNode& node, const std::function<void(Fields&)>& describe) {
    if (node.kind != DataNode::Kind::RECORD) FailExpecting(node, "a record");
    std::vector<Setting> settings;
    settings.reserve(node.members.size() + node.items.size());
    for (const DataNode& member : node.members) settings.push_back({&member, &node});
    for (const DataNode& element : node.items) settings.push_back({&element, &node, true});

    Fields fields(settings, node.place, &node);
    describe(fields);
    RejectUnknown(settings);
}

void Fields::RejectUnknown(std::span<const Setting> settings) {
    for (const Setting& setting : settings) {
        if (setting.taken) continue;
        setting.node->Fail(
            fmt::format("unknown {} \"{}\"", setting.isElement ? "element" : "field", setting.node->key));
    }
}

// Commas win over spaces, so "a b, c" gives "a b" and "c", while "a b c" gives three items. Empty
// pieces are dropped: "a,,b" has two items. Each piece keeps the key and place of the whole, so a
// later failure still points at the data.
std::vector<DataNode> Fields::SplitList(const DataNode& node) {
    if (node.kind == DataNode::Kind::LIST) return node.items;
    if (node.kind != DataNode::Kind::VALUE) FailExpecting(node, "a list");

    const bool hasCommas = node.text.find(',') != node.text.npos;
    std::vector<DataNode> items;
    for (std::string_view piece : hasCommas ? Strings::Split(node.text, ',') : Strings::Words(node.text)) {
        piece = Strings::Trim(piece);
        if (!piece.empty())
            items.push_back({.kind = node.kind, .key = node.key, .text = std::string(piece), .place = node.place});
    }
    return items;
}

int Fields::ReadEnum(const DataNode& node, const EnumInfo& info) {
    const EnumInfo::Entry* entry = info.Find(node.text);
    if (!entry) node.Fail(fmt::format("no {} \"{}\"", info.TypeName(), node.text));
    return entry->value;
}

// The key moves into `text` and the kind becomes VALUE, because that is where the `ReadValue`
// overloads look and what they insist on.
DataNode Fields::KeyOf(const DataNode& member) {
    return {.kind = DataNode::Kind::VALUE, .text = member.key, .place = member.place};
}

// Marks every match, not just the one it returns, so an overridden earlier setting is not rejected
// as unknown. A setting without an addressee is claimed by the first reader that asks, and other
// readers no longer see it. Returns null when nothing matches, as in the modes that have no
// settings.
const DataNode* Fields::Take(std::string_view name) {
    if (names) names->emplace_back(name);
    const DataNode* latest = nullptr;
    for (Setting& setting : settings) {
        if (setting.isElement || (setting.addressee && setting.addressee != reader) || setting.node->key != name)
            continue;
        setting.addressee = reader;
        setting.taken = true;
        latest = setting.node;
    }
    return latest;
}

void Fields::Missing(std::string_view name) const {
    if (IsLoading()) place->Fail(fmt::format("\"{}\" is missing", name));
}

// Only the first action of that name counts. Finding it is recorded even when `arguments` is null,
// but then the result is false and nothing is called.
bool Fields::Matches(std::string_view name) {
    if (foundAction || name != action) return false;
    foundAction = true;
    return arguments != nullptr;
}

void Fields::RequireArguments(size_t count) const {
    // Runs before the arguments are indexed: a method with two parameters throws when given one
    // argument.
    if (arguments->size() < count) throw std::invalid_argument(fmt::format("{} takes {} arguments", action, count));
}

std::string Fields::Capitalized(std::string_view name) {
    return Strings::ToUpper(name.substr(0, 1)).append(name.substr(1));
}

// An empty path gives null, which clears the reference without an error. A leading slash starts at
// the scene, any other path at the owner. If that finds nothing, the path is tried among the
// owner's descendants, so the order decides which object wins when several fit.
SceneObject* Fields::FindObject(std::string_view path, const DataPlace& at) const {
    if (path.empty()) return nullptr;
    if (!owner) at.Fail("only a component can refer to an object");
    SceneObject* object = path.starts_with('/') ? Scene::Current().Find(path.substr(1)) : owner->FindChild(path);
    if (!object) object = owner->FindDescendant(path);
    if (!object) at.Fail(fmt::format("no object \"{}\" from \"{}\"", path, owner->Path()));
    return object;
}

Component* Fields::FindComponent(std::string_view path, const DataPlace& at, bool (*isWanted)(Component*),
                                 const std::type_info& type) const {
    const SceneObject* object = FindObject(path, at);
    if (!object) return nullptr;
    // The first match in component order wins when the object has several of the wanted type.
    for (const auto& component : object->Components()) {
        if (isWanted(component.get())) return component.get();
    }
    at.Fail(fmt::format("\"{}\" has no {}", object->Path(), TypeName(type)));
}
