/*
 * Looks up members of parsed nodes and reports failures as errors that begin with file and line.
 */
#include "engine/assets/data_node.h"

#include <algorithm>

#include <fmt/core.h>

std::string DataPlace::ToString() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

void DataPlace::Fail(std::string_view reason) const {
    throw DataError(fmt::format("{}: {}", ToString(), reason));
}

const DataNode* DataNode::Find(std::string_view name) const {
    // The first of several equal names wins. The pointer returned is valid only while `members` is
    // unchanged.
    const auto member = std::ranges::find(members, name, &DataNode::key);
    return member == members.end() ? nullptr : &*member;
}

const DataNode& DataNode::At(std::string_view name) const {
    const DataNode* member = Find(name);
    if (!member) Fail(fmt::format("\"{}\" is missing", name));
    return *member;
}
