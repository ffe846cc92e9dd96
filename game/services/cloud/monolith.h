// All save files packed into the bytes of one saved game.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/platform/disk.h"

#include <optional>

namespace Monolith {

// The bytes of each file, by its name.
using Files = OrderedMap<std::string, Bytes>;

Bytes Pack(const Files& files);
// No bytes are no files. Nothing when they end early, or name a file that could lie outside the saves' folder.
std::optional<Files> Unpack(const Bytes& bytes);

} // namespace Monolith
