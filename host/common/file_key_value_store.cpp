/*
 * Holds string pairs in an ordered map and writes them to the disk as one flat JSON object when
 * Save is called; changes made since the last Save live only in memory.
 */
#include "host/common/file_key_value_store.h"

#include "engine/assets/data_node.h"
#include "engine/core/strings.h"
#include "engine/platform/disk.h"

namespace {

constexpr const char* FILE_NAME = "preferences.json";

} // namespace

std::optional<std::string> FileKeyValueStore::Get(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

void FileKeyValueStore::Save() {
    std::vector<std::string> members;
    for (const auto& [key, value] : values) members.push_back("  " + JsonQuote(key) + ": " + JsonQuote(value));
    Log::Guard([&] { disk.WriteAtomically(FILE_NAME, AsBytes("{\n" + Strings::Join(members, ",\n") + "\n}\n")); });
}

void FileKeyValueStore::Reload() {
    // The map is emptied before the file is looked at, so a missing or unparsable file leaves no
    // old values behind.
    values.clear();
    try {
        if (!disk.Exists(FILE_NAME)) return;
        const DataNode stored = DataNode::ParseJson(AsText(disk.Read(FILE_NAME)), FILE_NAME);
        for (const DataNode& member : stored.members) values[member.key] = member.text;
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
    }
}
