// The shapes and checks that recur in the configs. Each fails at the place of the value that is wrong.
#pragma once

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "game/data/config/count_value.h"
#include "game/data/items/item_type.h"
#include "game/data/stats/stat_types.h"

// A field's node, for reading in some way of one's own. The optional one is of kind NONE when it is absent.
DataNode RequiredNode(Fields& fields, std::string_view name);
DataNode OptionalNode(Fields& fields, std::string_view name);

// The items of a list; none for an absent node.
const std::vector<DataNode>& ItemsOf(const DataNode& node);
// The members of a record, in the order in which they are written; none for an absent node.
const std::vector<DataNode>& MembersOf(const DataNode& node);

// A member's name as a value, such as the enum that keys a table.
template <class Key>
Key ReadKey(const DataNode& member) {
    return ReadAs<Key>(Fields::KeyOf(member));
}

// A required number above 0.
template <class Number>
void ReadPositive(Fields& fields, std::string_view name, Number& value) {
    const DataNode node = RequiredNode(fields, name);
    ReadValue(node, value);
    if (!(value > 0)) node.Fail(Format("\"{0}\" must be positive", name));
}

// The weight of one row of a table that is drawn from.
float ReadWeight(const DataNode& node);
// Fails unless a draw from these weights can succeed.
void RequireDrawable(const std::vector<float>& weights, const DataNode& table);

// The name of an icon that exists.
std::string ReadIcon(const DataNode& node);

// [count, value], or a bare value for one level.
void ReadValue(const DataNode& node, CountValue& entry);
// A required table that covers at least one level.
CountValues ReadLevelTable(const DataNode& node);
// A table of increases whose every level takes a positive amount.
CumulativeTable ReadCumulativeTable(const DataNode& node);

// {"type": "GEM", "count": 30}
void ReadValue(const DataNode& node, ItemTypeCount& reward);

// "DAMAGE": 10 sets a stat's BASE; "DAMAGE.FACTOR" and "DAMAGE.PLUS" set its other parameters.
template <class Parameter>
StatSerializableItem<Parameter> ReadStatItem(const DataNode& member) {
    StatSerializableItem<Parameter> item;
    const size_t dot = member.key.find('.');
    DataNode name = Fields::KeyOf(member);
    name.text = member.key.substr(0, dot);
    ReadValue(name, item.parameter);
    if (dot != std::string::npos) {
        name.text = member.key.substr(dot + 1);
        ReadValue(name, item.type);
    }
    ReadValue(member, item.value);
    return item;
}
