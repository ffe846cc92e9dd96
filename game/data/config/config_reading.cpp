/*
 * Reads the small shapes that recur in the configs, such as weights, icons, level tables and
 * rewards, and turns down values that parse but that later code could not use. ReadCumulativeTable
 * builds on ReadLevelTable and relies on the checks made there.
 */
#include "game/data/config/config_reading.h"

#include "engine/assets/catalog.h"

#include <algorithm>

DataNode RequiredNode(Fields& fields, std::string_view name) {
    DataNode node;
    fields.Required(name, node);
    return node;
}

DataNode OptionalNode(Fields& fields, std::string_view name) {
    DataNode node;
    fields(name, node);
    return node;
}

// The reference leads into `node`, so a caller that loops over it must keep the node in a local
// variable for as long as the loop runs.
const std::vector<DataNode>& ItemsOf(const DataNode& node) {
    if (node.kind != DataNode::Kind::LIST && node.kind != DataNode::Kind::NONE) node.Fail("expected a list");
    return node.items;
}

const std::vector<DataNode>& MembersOf(const DataNode& node) {
    if (node.kind != DataNode::Kind::RECORD && node.kind != DataNode::Kind::NONE) node.Fail("expected a map");
    return node.members;
}

float ReadWeight(const DataNode& node) {
    const auto weight = ReadAs<float>(node);
    if (weight < 0) node.Fail("a weight cannot be negative");
    return weight;
}

void RequireDrawable(const std::vector<float>& weights, const DataNode& table) {
    // An empty list of weights fails too, since none_of holds for an empty range.
    if (std::ranges::none_of(weights, [](float weight) { return weight > 0; }))
        table.Fail("at least one row needs a positive weight");
}

std::string ReadIcon(const DataNode& node) {
    auto icon = ReadAs<std::string>(node);
    Catalog::Require("icon", icon, node.place);
    return icon;
}

void ReadValue(const DataNode& node, CountValue& entry) {
    if (node.kind == DataNode::Kind::VALUE) {
        entry = {1, ReadAs<int>(node)};
        return;
    }
    const auto [count, value] = ReadAs<std::array<int, 2>>(node);
    // A count of 0 passes. Such an entry covers no level, but as the last one it still sets the
    // value that goes on beyond the table.
    if (count < 0) node.Fail("a count of levels cannot be negative");
    entry = {count, value};
}

CountValues ReadLevelTable(const DataNode& node) {
    auto table = ReadAs<CountValues>(node);
    if (CountValueStatic::GetTotalCount(table) == 0) node.Fail("the table must cover at least one level");
    return table;
}

CumulativeTable ReadCumulativeTable(const DataNode& node) {
    const CountValues increases = ReadLevelTable(node);
    // The running totals are checked as well as the last increase. {2, 10}, {1, -5} gives the
    // amounts 10, 20 and 15, all positive, but the -5 would repeat and bring the sixth level down
    // to 0. ReadLevelTable has made sure of at least one level, so min and back have something to
    // read.
    CumulativeTable table(increases);
    // A level that took nothing would be left as soon as it was reached, for ever.
    if (std::ranges::min(table.Amounts()) <= 0 || CountValueStatic::GetArray(increases).back() < 0)
        node.Fail("every level must take a positive amount");
    return table;
}

void ReadValue(const DataNode& node, ItemTypeCount& reward) {
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("type", reward.type);
        fields.Required("count", reward.count);
    });
}
