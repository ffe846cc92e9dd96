/*
 * Drives the engine from SDL's event queue and gives it the desktop's devices. In the foreground,
 * waiting events are handled first, then one frame runs and the loop sleeps until the next is due.
 * In the background no frames run and the loop blocks until an event comes. Losing focus or being
 * minimised leads there, and both ways pass through one function that keeps sound, rumble and
 * engine in step.
 */
#include "host/desktop/desktop_host.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/render/renderer.h"
#include "host/common/large_page_heap.h"
#include "host/common/vector_rasterizer.h"
#include "host/desktop/input_events.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

DesktopHost::DesktopHost(const std::vector<std::string>& dataFolders, const std::string& profileFolder)
    : profileLock(profileFolder), assets(dataFolders), disk(profileFolder, FolderDisk::Durability::SYNCED) {
    ReserveLargePageHeap();
    if (const std::optional<std::string> icon = assets.Read("icons/app-icon.svg")) window.SetIcon(*icon);
}

void DesktopHost::Run(Engine& engine) {
    while (!engine.HasQuit()) {
        SDL_Event event;
        // A frame runs only once polling finds the queue empty, so it sees all input that came
        // before it.
        if (engine.IsInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))
            HandleEvent(event, engine);
        else
            RunFrame(engine);
    }
}

void DesktopHost::HandleEvent(const SDL_Event& event, Engine& engine) {
    if (event.type == SDL_QUIT) return engine.Quit();
    if (event.type == SDL_WINDOWEVENT) return HandleWindowEvent(event.window, engine);
    // Gamepads get their events in the background too, so pads plugged in or removed meanwhile are
    // not missed.
    gamepads.HandleEvent(event, input);
    if (!engine.IsInBackground()) ReportInputEvent(event, window, input);
}

void DesktopHost::HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: return SetInBackground(true, engine);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return SetInBackground(false, engine);
    case SDL_WINDOWEVENT_RESTORED:
        // A window can be restored without getting the focus; the game then stays in the
        // background.
        if (SDL_GetKeyboardFocus()) SetInBackground(false, engine);
        return;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // No frame would repaint the window in the background, so it is redrawn here.
        if (engine.IsInBackground()) Present();
        return;
    default: return;
    }
}

void DesktopHost::SetInBackground(bool value, Engine& engine) {
    // Minimising can also bring a loss of focus; the second event stops here.
    if (engine.IsInBackground() == value) return;
    mixer.SetPaused(value);
    gamepads.Rumble(0);
    engine.SetInBackground(value);
}

void DesktopHost::RunFrame(Engine& engine) {
    // Sticks are read before the frame that uses them, and rumble is sent after the frame that may
    // have changed it.
    gamepads.ReportSticks(input);
    engine.Frame();
    gamepads.Rumble(haptics.Amplitude());
    WaitForNextFrame();
}

// Frames fall due at even intervals, so that sleeping too long once is made up for; a slow frame is not.
void DesktopHost::WaitForNextFrame() {
    const double now = clock.Monotonic();
    // With a cap of 50, a frame due at 10.00 makes the next due at 10.02, even if the sleep ended
    // at 10.01. If it is already 10.03, that becomes the due time and nothing is slept.
    frameDue = std::max(frameDue + 1.0 / Time::FrameCap(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(frameDue - now));
}

Rasterizer& DesktopHost::GetRasterizer() {
    return SharedRasterizer();
}

void DesktopHost::Present() {
    Log::Guard([this] { window.Present(Renderer::DrawFrame()); });
    // A software renderer is quick enough only on a loading screen, and would stumble into every run.
    if (!Graphics().IsSoftware()) Renderer::SetSmoothing(smoothing.Judge(Renderer::GetFrameStats().gpuMilliseconds));
}

void DesktopHost::WriteLog(Log::Level level, std::string_view message) {
    const char* prefix = level >= Log::Level::ERROR ? "error: " : level == Log::Level::WARNING ? "warning: " : "";
    // Not fmt::print, which throws when there is no terminal left to write to.
    std::fputs(fmt::format("{}{}\n", prefix, message).c_str(), stderr);
}

void DesktopHost::TrimMemory() {
    // Hands free heap memory back to the system.
    malloc_trim(0);
}

void DesktopHost::KeepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}
