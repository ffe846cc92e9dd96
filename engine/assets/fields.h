#pragma once

// A class names its data fields and its actions once, in `Describe`:
//
//     void Mine::Describe(Fields& fields) {
//         fields("radius", radius);                     // optional: keeps its default when absent
//         fields.Required("blast", blast);              // a TemplateRef, checked as it loads
//         fields.Reference("sound", sound, "sound");    // a name that a Catalog must know
//         fields.Bind("fuse", fuse);                    // a Ref: the object at the given path, or the one named "Fuse"
//         fields.Action("Detonate", this, &Mine::Detonate);
//         fields.Check(radius > 0, "the radius must be positive");
//     }
//
// Plain records do the same, and load with `ReadAs<T>(node)`. Data that names no field is an error. To teach the loader
// another type, overload `ReadValue(const DataNode&, T&)` beside it.

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "engine/assets/data_node.h"
#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

class Component;
class Fields;
class SceneObject;

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

void ReadValue(const DataNode& node, bool& value);
void ReadValue(const DataNode& node, int& value);
void ReadValue(const DataNode& node, uint32_t& value);
void ReadValue(const DataNode& node, int64_t& value);
void ReadValue(const DataNode& node, float& value);
void ReadValue(const DataNode& node, double& value);
void ReadValue(const DataNode& node, std::string& value);
// "x y z" or [x, y, z]; one number stands for all.
void ReadValue(const DataNode& node, Vec2& value);
void ReadValue(const DataNode& node, Vec3& value);
void ReadValue(const DataNode& node, Vec4& value);
// "#rrggbb" or "#rrggbbaa".
void ReadValue(const DataNode& node, Color& value);
// The node itself, for a class that reads it in its own way.
void ReadValue(const DataNode& node, DataNode& value);
template <NamedEnum T>
void ReadValue(const DataNode& node, T& value);
template <Described T>
void ReadValue(const DataNode& node, T& record);
// A JSON array, or an attribute whose items are parted by commas or, if it has none, by spaces.
template <class T>
void ReadValue(const DataNode& node, std::vector<T>& list);
template <class T, size_t N>
void ReadValue(const DataNode& node, std::array<T, N>& list);
template <class T>
void ReadValue(const DataNode& node, std::optional<T>& value);
template <class Key, class Value>
void ReadValue(const DataNode& node, OrderedMap<Key, Value>& map);
template <class Key, class Value, class Less>
void ReadValue(const DataNode& node, std::map<Key, Value, Less>& map);

template <class T>
T ReadAs(const DataNode& node) {
    T value{};
    ReadValue(node, value);
    return value;
}

using ActionArguments = std::span<const std::any>;

class Fields final {
public:
    // One attribute, member or child element that data offers, and who has taken it.
    struct Setting {
        const DataNode* node;
        const void* addressee = nullptr; // null: whoever asks for it first
        bool isElement = false;
        bool taken = false;
    };

    // Reads `settings` for `reader`, a component of `owner` or a plain record. Later settings hold over earlier ones.
    Fields(std::span<Setting> settings, const DataPlace& place, const void* reader, SceneObject* owner = nullptr);
    // Reads nothing, and calls the action of that name if it is described.
    Fields(std::string_view action, const ActionArguments* arguments);
    // Reads nothing, and collects the names of the fields.
    explicit Fields(std::vector<std::string>& names);

    // An optional field. True when the data gives it.
    template <class T>
    bool operator()(std::string_view name, T& value) {
        const DataNode* node = Take(name);
        if (node) Read(*node, value);
        return node != nullptr;
    }

    template <class T>
    void Required(std::string_view name, T& value) {
        if (!(*this)(name, value)) Missing(name);
    }

    // An optional name that the Catalog of that kind must know, unless it is empty.
    bool Reference(std::string_view name, std::string& id, std::string_view kind);

    // A required object or component. Unless the data gives a path, it is the descendant named like the field, with a
    // capital. A path is tried from the owner, then as the end of a descendant's path.
    template <class T>
    void Bind(std::string_view name, Ref<T>& target) {
        if (!(*this)(name, target) && IsLoading()) Resolve(Capitalized(name), *place, target);
    }

    // XML child elements with this tag, read as a list of records.
    template <class T>
    void Elements(std::string_view tag, std::vector<T>& list) {
        for (const DataNode* element : TakeElements(tag)) list.push_back(ReadAs<T>(*element));
    }
    // XML child elements with this tag, or all of them for an empty tag.
    std::vector<const DataNode*> TakeElements(std::string_view tag = {});

    // A method that data, clips and commands can call by name. Surplus arguments are ignored.
    template <class Self, class Class, class Result, class... Parameters>
    void Action(std::string_view name, Self* self, Result (Class::*method)(Parameters...)) {
        if (!Matches(name)) return;
        RequireArguments(sizeof...(Parameters));
        [&]<size_t... I>(std::index_sequence<I...>) {
            (self->*method)(std::any_cast<std::decay_t<Parameters>>((*arguments)[I])...);
        }
        (std::index_sequence_for<Parameters...>{});
    }
    template <std::invocable Callback>
    void Action(std::string_view name, Callback&& callback) {
        if (Matches(name)) callback();
    }

    // While loading, fails with `reason` at the record's place unless `condition` holds.
    void Check(bool condition, std::string_view reason) const;
    // False while `Describe` runs to find an action or to list names: guard anything that has an effect.
    bool IsLoading() const { return place != nullptr; }
    // While loading: where the record was written, and the object of the component that is being read.
    const DataPlace& Place() const { return *place; }
    SceneObject* Owner() const { return owner; }
    bool FoundAction() const { return foundAction; }

    // Runs `describe` over the members and elements of `node`, and fails on any that it leaves.
    static void ReadRecord(const DataNode& node, const std::function<void(Fields&)>& describe);
    // Fails on the first setting that nobody has taken.
    static void RejectUnknown(std::span<const Setting> settings);
    // The items of a list, in either spelling.
    static std::vector<DataNode> SplitList(const DataNode& node);
    static int ReadEnum(const DataNode& node, const EnumInfo& info);
    // A member's name as a value of its own, for the keys of a map.
    static DataNode KeyOf(const DataNode& member);

private:
    const DataNode* Take(std::string_view name);
    void Missing(std::string_view name) const;
    bool Matches(std::string_view name);
    void RequireArguments(size_t count) const;
    static std::string Capitalized(std::string_view name);

    template <class T>
    void Read(const DataNode& node, T& value) {
        ReadValue(node, value);
    }
    template <class T>
    void Read(const DataNode& node, Ref<T>& target) {
        Resolve(node.text, node.place, target);
    }
    template <class T>
    void Read(const DataNode& node, std::vector<Ref<T>>& targets) {
        targets.clear();
        for (const DataNode& path : SplitList(node)) Read(path, targets.emplace_back());
    }

    template <class T>
    void Resolve(std::string_view path, const DataPlace& at, Ref<T>& target) const {
        if constexpr (std::same_as<T, SceneObject>) {
            target = FindObject(path, at);
        } else {
            auto isWanted = [](Component* component) { return dynamic_cast<T*>(component) != nullptr; };
            target = dynamic_cast<T*>(FindComponent(path, at, isWanted, typeid(T)));
        }
    }
    SceneObject* FindObject(std::string_view path, const DataPlace& at) const;
    Component* FindComponent(std::string_view path, const DataPlace& at, bool (*isWanted)(Component*),
                             const std::type_info& type) const;

    std::span<Setting> settings;
    const DataPlace* place = nullptr;
    const void* reader = nullptr;
    SceneObject* owner = nullptr;
    std::string_view action;
    const ActionArguments* arguments = nullptr; // null: only look for the action
    std::vector<std::string>* names = nullptr;
    bool foundAction = false;
};

// The names of a record's fields, in the order in which it describes them.
template <Described T>
std::vector<std::string> FieldNames(T& record) {
    std::vector<std::string> names;
    Fields fields(names);
    record.Describe(fields);
    return names;
}

template <NamedEnum T>
void ReadValue(const DataNode& node, T& value) {
    value = static_cast<T>(Fields::ReadEnum(node, DescribeEnum(value)));
}

template <Described T>
void ReadValue(const DataNode& node, T& record) {
    Fields::ReadRecord(node, [&record](Fields& fields) { record.Describe(fields); });
}

template <class T>
void ReadValue(const DataNode& node, std::vector<T>& list) {
    list.clear();
    if (node.kind == DataNode::Kind::LIST) {
        for (const DataNode& item : node.items) list.push_back(ReadAs<T>(item));
    } else {
        for (const DataNode& item : Fields::SplitList(node)) list.push_back(ReadAs<T>(item));
    }
}

template <class T, size_t N>
void ReadValue(const DataNode& node, std::array<T, N>& list) {
    auto items = ReadAs<std::vector<T>>(node);
    if (items.size() != N) node.Fail("expected " + std::to_string(N) + " items");
    std::move(items.begin(), items.end(), list.begin());
}

template <class T>
void ReadValue(const DataNode& node, std::optional<T>& value) {
    value = node.kind == DataNode::Kind::NONE ? std::nullopt : std::optional(ReadAs<T>(node));
}

template <class Key, class Value>
void ReadValue(const DataNode& node, OrderedMap<Key, Value>& map) {
    if (node.kind != DataNode::Kind::RECORD) node.Fail("expected a map");
    for (const DataNode& member : node.members) ReadValue(member, map[ReadAs<Key>(Fields::KeyOf(member))]);
}

template <class Key, class Value, class Less>
void ReadValue(const DataNode& node, std::map<Key, Value, Less>& map) {
    for (auto& [key, value] : ReadAs<OrderedMap<Key, Value>>(node)) map[key] = std::move(value);
}
