#pragma once

// Everything that the engine knows of the device. A host outlives the applications that run on it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

class AudioDevice;
class Disk;
class GraphicsDevice;
class Haptics;
class InputState;
class Rasterizer;
class PlatformServices;
class Worker;

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since some fixed moment; never goes back.
    virtual double Monotonic() const = 0;
    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC, at that moment.
    virtual TimeSpan ZoneOffset(DateTime utc) const = 0;
};

// The read-only files that ship with the game.
class AssetFolder {
public:
    virtual ~AssetFolder() = default;

    // A file that lays some values over one of the folder's JSON files, and the name by which errors call it.
    struct Over {
        std::string origin;
        std::string content;
    };

    // Every file's path below the folder, sorted.
    virtual const std::vector<std::string>& Paths() const = 0;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    // The name by which a data error calls the file that `path` reads: "data/config/shop.json", or the overlay's file
    // that takes its place.
    virtual std::string Origin(std::string_view path) const = 0;
    // The files laid over the JSON file `path` value by value, the lowest first (DataFiles::Json tells how).
    virtual std::vector<Over> ReadOvers(std::string_view path) const = 0;
};

// Small settings. Changes last once `Save` has been called.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string value) = 0;
    virtual void Remove(std::string_view key) = 0;
    virtual void Clear() = 0;
    virtual void Save() = 0;
};

struct ScreenInfo {
    Int2 size{576, 1280};               // pixels
    Rect safeArea{{0, 0}, {576, 1280}}; // pixels from the lower left corner
    float dpi = 160;
};

class Host {
public:
    virtual ~Host() = default;

    virtual Clock& GetClock() = 0;
    virtual AssetFolder& GetAssets() = 0;
    virtual Disk& GetDisk() = 0;
    virtual Worker& GetWorker() = 0;
    virtual KeyValueStore& GetKeyValueStore() = 0;
    virtual InputState& GetInput() = 0;
    virtual AudioDevice& GetAudio() = 0;
    virtual Haptics& GetHaptics() = 0;
    virtual PlatformServices& GetServices() = 0;
    virtual ScreenInfo GetScreen() const = 0;
    // May start the device, so only drawing asks for it.
    virtual GraphicsDevice& Graphics() = 0;
    virtual Rasterizer& GetRasterizer() = 0;

    // Shows the frame, if there is anywhere to show it.
    virtual void Present() {}
    virtual void WriteLog(Log::Level level, std::string_view message) = 0;
    // Hands unused memory back to the system.
    virtual void TrimMemory() {}
    virtual void KeepScreenAwake(bool /*awake*/) {}
};
