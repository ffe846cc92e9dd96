#include "game/data/config/config_file.h"

#include <map>

namespace {

// Filled before main, and constant from then on.
std::map<std::string_view, const ConfigFileBase*>& AllFiles() {
    static std::map<std::string_view, const ConfigFileBase*> files;
    return files;
}

} // namespace

ConfigFileBase::ConfigFileBase(std::string_view name) : name(name) {
    AllFiles()[name] = this;
}

void ConfigFileBase::LoadAll() {
    for (const auto& [name, file] : AllFiles()) file->Load();
}
