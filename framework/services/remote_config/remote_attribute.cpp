/*
 * Keeps a list of the living markers and, on SyncAll, fetches a value for each through the
 * RemoteConfigManager getter that fits its field's type.
 */
#include "framework/services/remote_config/remote_attribute.h"

#include "framework/services/remote_config/remote_config_manager.h"

#include <tuple>

namespace {

AppStatic<std::vector<RemoteAttribute*>> markers;

template <class T>
using Getter = T (*)(std::string_view, T);

// Gives GetString the shape of Getter<std::string>, which takes its default by the same type that
// it returns.
std::string GetText(std::string_view key, std::string defaultValue) {
    return RemoteConfigManager::GetString(key, defaultValue);
}

// SyncAll picks by type, so each alternative of RemoteAttribute::field needs exactly one getter
// here.
constexpr std::tuple GETTERS{&GetText,
                             &RemoteConfigManager::GetInt,
                             &RemoteConfigManager::GetFloat,
                             &RemoteConfigManager::GetBool,
                             &RemoteConfigManager::GetStringList,
                             &RemoteConfigManager::GetIntList,
                             &RemoteConfigManager::GetFloatList,
                             &RemoteConfigManager::GetBoolList};

} // namespace

RemoteAttribute::~RemoteAttribute() {
    // Without this, SyncAll would follow a pointer to a destroyed marker.
    std::erase(*markers, this);
}

void RemoteAttribute::Register() {
    markers->push_back(this);
}

void RemoteAttribute::SyncAll() {
    // With the current value as default, a text that does not convert leaves the field unchanged.
    for (const RemoteAttribute* marker : *markers)
        std::visit([&]<class T>(T* value) { *value = std::get<Getter<T>>(GETTERS)(marker->key, *value); },
                   marker->field);
}
