#pragma once

#include <cstdint>
#include <string>

class Host;
class InputState;

struct EngineOptions {
    std::string firstScene = "StartupScene"; // empty: start with no objects
    uint64_t seed = 1;
    bool development = false; // cheats, consoles and developer keys exist
};

// The application: it owns the frame loop's order and the life of all static state. One exists at a time. A host makes
// it, calls `Frame` until it has quit, and destroys it; destroying it without `Quit` is a sudden death.
class Engine final {
public:
    // Throws DataError when the first scene cannot be loaded.
    Engine(Host& host, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Host& GetHost() { return Current().host; }
    static const InputState& Input();
    static bool IsDevelopment() { return Current().options.development; }
    static uint64_t Seed() { return Current().options.seed; }

    // Does nothing in the background or after quitting.
    void Frame();

    void SetInBackground(bool value);
    bool IsInBackground() const { return inBackground; }
    // At the end of this frame the application goes to the background and comes straight back.
    void RequestBackground() { backgroundRequested = true; }

    // Goes to the background, tells the components, and finishes all writes.
    void Quit();
    // Quits at the end of this frame.
    void RequestQuit() { quitRequested = true; }
    bool HasQuit() const { return hasQuit; }

private:
    void Shutdown();

    Host& host;
    EngineOptions options;
    bool inBackground = false;
    bool backgroundRequested = false;
    bool quitRequested = false;
    bool hasQuit = false;
};
