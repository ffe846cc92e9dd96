// Ties a config class to its data. Its source file defines one constant, and `Get` answers from it:
//
//     const ConfigFile<KennelConfig> SOURCE("config/kennel");
//
// The name stands for a JSON file, a folder of them, or both (DataFiles::Table). A config is read once in the life of
// the application, by its static `Read`, which throws DataError at the place of any mistake.
#pragma once

#include "engine/assets/data_files.h"
#include "engine/core/app_static.h"

#include <optional>
#include <string_view>

class ConfigFileBase {
public:
    // Reads every config that has not been read yet, in the order of their names.
    static void LoadAll();

protected:
    explicit ConfigFileBase(std::string_view name);
    ~ConfigFileBase() = default;

    const std::string_view name;

private:
    virtual void Load() const = 0;
};

template <class Config>
class ConfigFile final : ConfigFileBase {
public:
    explicit ConfigFile(std::string_view name) : ConfigFileBase(name) {}

    const Config& Get() const {
        if (!*config) *config = Config::Read(DataFiles::Table(name));
        return **config;
    }

private:
    void Load() const override { Get(); }

    mutable AppStatic<std::optional<Config>> config;
};
