#pragma once

// A device with no window and with simulated time, for tests and tools. Its parts are public, for them to steer.

#include "engine/input/input_state.h"
#include "engine/platform/host.h"
#include "host/common/file_key_value_store.h"
#include "host/common/folder_assets.h"
#include "host/headless/faulty_disk.h"
#include "host/headless/silent_audio.h"
#include "host/headless/simulated_clock.h"
#include "host/headless/simulated_worker.h"
#include "host/headless/temporary_folder.h"
#include "host/local_services/device/local_haptics.h"
#include "host/local_services/local_services.h"

struct HeadlessOptions {
    std::string profile;               // empty: a fresh temporary one
    std::vector<std::string> overlays; // folders that are laid over data/
    DateTime now{2027, 1, 4, 9, 0, 0, DateTime::Kind::UTC};
    TimeSpan zone;
    Int2 size{576, 1280};
    bool echoLog = true; // to standard error
};

// The project's folder, which holds data/ and tests/: the nearest such one above the running program.
std::string ProjectFolder();

class HeadlessHost final : public Host {
    TemporaryFolder scratch;

public:
    struct LogEntry {
        Log::Level level;
        std::string message;
    };

    explicit HeadlessHost(const HeadlessOptions& options = {});

    Clock& GetClock() override { return clock; }
    AssetFolder& GetAssets() override { return assets; }
    Disk& GetDisk() override { return disk; }
    Worker& GetWorker() override { return worker; }
    KeyValueStore& GetKeyValueStore() override { return keyValueStore; }
    InputState& GetInput() override { return input; }
    AudioDevice& GetAudio() override { return audio; }
    Haptics& GetHaptics() override { return haptics; }
    PlatformServices& GetServices() override { return services; }
    ScreenInfo GetScreen() const override { return screen; }
    GraphicsDevice& Graphics() override;
    Rasterizer& GetRasterizer() override;
    void WriteLog(Log::Level level, std::string_view message) override;
    void TrimMemory() override;

    SimulatedClock clock;
    FolderAssets assets;
    FaultyDisk disk;
    SimulatedWorker worker;
    FileKeyValueStore keyValueStore{disk};
    InputState input;
    SilentAudio audio;
    LocalHaptics haptics{clock};
    LocalServices services{disk};
    ScreenInfo screen;
    int memoryTrims = 0;

    // Over all launches. `errors` holds the levels ERROR and BAD_DATA, and `messages` the others.
    std::vector<LogEntry> errors;
    std::vector<LogEntry> messages;

private:
    bool echoLog;
};
