// The way in which a config answers for something that it may lack.
#pragma once

#include "engine/core/format.h"
#include "framework/core/logging/v_debug.h"

// The map's entry, or null after logging `message`, in which {0} stands for the key.
template <class Map>
const typename Map::mapped_type* FindOrLog(const Map& map, const typename Map::key_type& key,
                                           std::string_view message) {
    const auto entry = map.find(key);
    if (entry != map.end()) return &entry->second;
    VDebug::LogError(Format(message, key));
    return nullptr;
}
