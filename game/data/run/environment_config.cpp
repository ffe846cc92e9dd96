/*
 * Loads the arenas, keyed by environment type, and works out the values that follow from their
 * size. ReadEnvironment fills an arena from its record and then calls Init, which places the
 * outside tiles and makes the unbounded axes infinite. GetEnvironment throws for a type that has
 * no arena.
 */
#include "game/data/run/environment_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

#include <limits>
#include <stdexcept>

namespace {

const ConfigFile<EnvironmentConfig> SOURCE("config/environments");

constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

void ReadEnvironment(Fields& fields, Environment& arena) {
    fields.Required("areaType", arena.areaType);
    // A size is demanded only on the axes that the area type bounds.
    if (arena.HasBoundedWidth()) ReadPositive(fields, "width", arena.width);
    if (arena.HasBoundedHeight()) ReadPositive(fields, "height", arena.height);
    if (arena.areaType == AreaType::CIRCULAR) ReadPositive(fields, "radius", arena.radius);
    fields.Reference("mainTileMaterial", arena.mainTileMaterial, "floor");
    fields.Reference("outsideTileMaterial", arena.outsideTileMaterial, "floor");
    fields.Required("tileSize", arena.tileSize);
    fields.Check(arena.tileSize.x > 0 && arena.tileSize.y > 0, "\"tileSize\" must be positive");
    // The arena's own size is the default range, so it must be set after the sizes are read and
    // before the optional override.
    arena.cameraMovementRange = {arena.width, arena.height};
    fields("cameraMovementRange", arena.cameraMovementRange);
    // Comes last because it uses the area type, the sizes and the tile size, and may replace the
    // camera range.
    arena.Init();
}

} // namespace

const EnvironmentConfig& EnvironmentConfig::Get() {
    return SOURCE.Get();
}

EnvironmentConfig EnvironmentConfig::Read(const DataNode& node) {
    EnvironmentConfig config;
    for (const DataNode& entry : MembersOf(node)) {
        const auto type = ReadKey<EnvironmentType>(entry);
        Environment& arena = config.environmentDictionary[type];
        arena.environmentType = type;
        Fields::ReadRecord(entry, [&](Fields& fields) { ReadEnvironment(fields, arena); });
    }
    return config;
}

const Environment& EnvironmentConfig::GetEnvironment(EnvironmentType type) const {
    if (!environmentDictionary.contains(type)) throw std::out_of_range(Format("No arena {0}", type));
    return environmentDictionary.at(type);
}

void Environment::Init() {
    if (!IsDeclared(areaType)) throw std::out_of_range("areaType");
    // Half a tile less the full width: a tile 4 wide in an arena 20 wide gives 2 - 20 = -18.
    outsideTileOffset.x = HasBoundedWidth() ? tileSize.x * 0.5f - width : 0;
    outsideTileOffset.y = HasBoundedHeight() ? tileSize.y * 0.5f - height : 0;
    // On an unbounded axis infinity also replaces any camera range that the config gave.
    if (!HasBoundedWidth()) width = cameraMovementRange.x = UNBOUNDED;
    if (!HasBoundedHeight()) height = cameraMovementRange.y = UNBOUNDED;
}
