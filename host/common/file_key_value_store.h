#pragma once

#include <map>

#include "engine/platform/host.h"

// A KeyValueStore in the profile's preferences.json. A file that cannot be read counts as empty.
class FileKeyValueStore final : public KeyValueStore {
public:
    explicit FileKeyValueStore(Disk& disk) : disk(disk) { Reload(); }

    std::optional<std::string> Get(std::string_view key) const override;
    void Set(std::string_view key, std::string value) override { values[std::string(key)] = std::move(value); }
    void Remove(std::string_view key) override { values.erase(std::string(key)); }
    void Clear() override { values.clear(); }
    // A failure is logged.
    void Save() override;

    // Forgets what has not been saved.
    void Reload();

private:
    Disk& disk;
    std::map<std::string, std::string, std::less<>> values;
};
