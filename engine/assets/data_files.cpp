/*
 * Reads, combines and caches the data files. `Json` lays overlays on a single file with `LayOver`,
 * where the later value wins; `Table` joins several such files with `Merge`, where a value given
 * twice is an error. Both walk records through `UniteMembers` and differ in what they do with
 * members of the same name. Lookups by path or stem work on the path list of the assets.
 */
#include "engine/assets/data_files.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/app/engine.h"
#include "engine/core/app_static.h"
#include "engine/platform/host.h"

namespace DataFiles {
namespace {

using NodesByName = std::map<std::string, DataNode, std::less<>>;

AppStatic<NodesByName> files;
AppStatic<NodesByName> tables;
// Keys and values are views into the strings of `AllPaths`, so those must stay in place as long as
// this index is used.
AppStatic<std::multimap<std::string_view, std::string_view>> pathsByStem;

const std::vector<std::string>& AllPaths() {
    return Engine::GetHost().GetAssets().Paths();
}

bool IsBelow(std::string_view path, std::string_view folder) {
    // The slash is checked so that "config" holds "config/shop.json" but not "configs/shop.json".
    return folder.empty() || (path.starts_with(folder) && path.substr(folder.size()).starts_with('/'));
}

template <class Load>
const DataNode& Cached(NodesByName& cache, std::string_view name, Load load) {
    const auto known = cache.find(name);
    // References into a map survive later insertions, so callers may keep the node. When `load`
    // throws, nothing is stored and the next call tries again.
    return known != cache.end() ? known->second : cache.emplace(name, load()).first->second;
}

// Adds each member of `addition` to `target`, or hands it to `join` with the member of its name that `target` has.
void UniteMembers(DataNode& target, DataNode&& addition, void (*join)(DataNode&, DataNode&&)) {
    for (DataNode& member : addition.members) {
        // Members added earlier in this loop are found too, so a name repeated within `addition`
        // also goes to `join`.
        const auto existing = std::ranges::find(target.members, member.key, &DataNode::key);
        if (existing == target.members.end()) {
            target.members.push_back(std::move(member));
        } else {
            join(*existing, std::move(member));
        }
    }
}

// A record laid over a record lays its members over theirs, and adds those that it alone has; any other value, a list
// among them, takes the place of what lies beneath it.
void LayOver(DataNode& target, DataNode&& over) {
    // Laying {"a": {"y": 3}} over {"a": {"x": 1, "y": 2}} descends into "a" and yields x 1 and y
    // 3.
    if (target.kind != DataNode::Kind::RECORD || over.kind != DataNode::Kind::RECORD) {
        over.key = std::move(target.key);
        target = std::move(over);
        return;
    }
    UniteMembers(target, std::move(over), LayOver);
}

DataNode ParseJsonFile(std::string_view path) {
    DataNode file = DataNode::ParseJson(Read(path), Origin(path));
    for (AssetFolder::Over& over : Engine::GetHost().GetAssets().ReadOvers(path))
        LayOver(file, DataNode::ParseJson(over.content, over.origin));
    return file;
}

void Merge(DataNode& target, DataNode&& addition) {
    const bool isContainer = target.kind == DataNode::Kind::RECORD || target.kind == DataNode::Kind::LIST;
    // Only two records or two lists can be merged. A pair of plain values fails even when they are
    // equal, and the error names both places.
    if (!isContainer || target.kind != addition.kind) {
        addition.Fail(fmt::format("\"{}\" is already given at {}", addition.key, target.place.ToString()));
    }
    // This joins lists; the members united next are those of records, whose shared names come back
    // to this function.
    std::ranges::move(addition.items, std::back_inserter(target.items));
    UniteMembers(target, std::move(addition), Merge);
}

DataNode LoadTable(std::string_view name) {
    std::vector<std::string> paths = List(name, ".json");
    const std::string single = fmt::format("{}.json", name);
    // The single file goes first as the base of the merge. With no files at all it is still put
    // in, so that reading it throws an error with its name.
    if (paths.empty() || Exists(single)) paths.insert(paths.begin(), single);

    DataNode table = ParseJsonFile(paths[0]);
    for (size_t index = 1; index < paths.size(); ++index) Merge(table, ParseJsonFile(paths[index]));
    return table;
}

} // namespace

bool Exists(std::string_view path) {
    // The binary search needs `AllPaths` to be sorted.
    return std::binary_search(AllPaths().begin(), AllPaths().end(), path);
}

std::string Read(std::string_view path) {
    std::optional<std::string> content = Engine::GetHost().GetAssets().Read(path);
    if (!content) throw DataError(Origin(path) + ": cannot be read");
    return std::move(*content);
}

std::string Origin(std::string_view path) {
    return Engine::GetHost().GetAssets().Origin(path);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    for (const std::string& path : AllPaths()) {
        if (IsBelow(path, folder) && path.ends_with(extension)) paths.push_back(path);
    }
    return paths;
}

std::string FindByStem(std::string_view folder, std::string_view stem, std::string_view extension) {
    // The index is built on the first search and covers all folders and extensions; the loop below
    // filters them.
    if (pathsByStem->empty()) {
        for (const std::string& path : AllPaths()) pathsByStem->emplace(Stem(path), path);
    }
    std::string_view found;
    for (auto [entry, end] = pathsByStem->equal_range(stem); entry != end; ++entry) {
        const std::string_view path = entry->second;
        if (!IsBelow(path, folder) || !path.ends_with(extension)) continue;
        // Only a second match within the same folder and extension is an error; the same stem
        // elsewhere is allowed.
        if (!found.empty()) throw DataError(fmt::format("{}: has the name of {}", Origin(path), Origin(found)));
        found = path;
    }
    return std::string(found);
}

std::string_view Stem(std::string_view path) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole path is the
    // name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // Only the last extension goes: "a.b.json" gives "a.b". A name without a dot stays whole.
    return name.substr(0, name.rfind('.'));
}

const DataNode& Xml(std::string_view path) {
    return Cached(*files, path, [path] { return DataNode::ParseXml(Read(path), Origin(path)); });
}

const DataNode& Json(std::string_view path) {
    return Cached(*files, path, [path] { return ParseJsonFile(path); });
}

const DataNode& Table(std::string_view name) {
    return Cached(*tables, name, [name] { return LoadTable(name); });
}

} // namespace DataFiles
