// The desktop standing in for a phone: a window for its screen, the mouse for a finger, a folder for its storage, and
// the window's focus for being in the foreground.
#pragma once

#include "engine/input/input_state.h"
#include "engine/platform/host.h"
#include "host/common/file_key_value_store.h"
#include "host/common/folder_assets.h"
#include "host/common/folder_disk.h"
#include "host/common/mixer.h"
#include "host/desktop/desktop_clock.h"
#include "host/desktop/game_window.h"
#include "host/desktop/gamepads.h"
#include "host/desktop/profile_lock.h"
#include "host/desktop/smoothing_governor.h"
#include "host/desktop/thread_worker.h"
#include "host/local_services/device/local_haptics.h"
#include "host/local_services/local_services.h"

class Engine;
struct SDL_WindowEvent;

class DesktopHost final : public Host {
public:
    // Takes the profile, and opens the window. Throws when either cannot be done. The later data folders are laid over
    // the first, file by file.
    DesktopHost(const std::vector<std::string>& dataFolders, const std::string& profileFolder);

    // Runs frames until the window is closed or the game quits.
    void Run(Engine& engine);

    Clock& GetClock() override { return clock; }
    AssetFolder& GetAssets() override { return assets; }
    Disk& GetDisk() override { return disk; }
    Worker& GetWorker() override { return worker; }
    KeyValueStore& GetKeyValueStore() override { return keyValueStore; }
    InputState& GetInput() override { return input; }
    AudioDevice& GetAudio() override { return mixer; }
    Haptics& GetHaptics() override { return haptics; }
    PlatformServices& GetServices() override { return services; }
    ScreenInfo GetScreen() const override { return window.Screen(); }
    GraphicsDevice& Graphics() override { return window.Graphics(); }
    Rasterizer& GetRasterizer() override;

    void Present() override;
    void WriteLog(Log::Level level, std::string_view message) override;
    void TrimMemory() override;
    void KeepScreenAwake(bool awake) override;

private:
    void HandleEvent(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine);
    void SetInBackground(bool value, Engine& engine);
    void RunFrame(Engine& engine);
    void WaitForNextFrame();

    ProfileLock profileLock; // first, so that a second copy opens no window
    DesktopClock clock;
    FolderAssets assets;
    FolderDisk disk;
    FileKeyValueStore keyValueStore{disk};
    ThreadWorker worker;
    InputState input;
    LocalHaptics haptics{clock};
    LocalServices services{disk};
    GameWindow window;
    Gamepads gamepads;
    Mixer mixer{Mixer::Output::SPEAKERS};
    SmoothingGovernor smoothing;
    double frameDue = 0; // seconds on the monotonic clock
};
