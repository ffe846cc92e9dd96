#pragma once

#include "tests/support/engine_test.h"

// The framework's base (clock, event bus, queries, loading queue, save writer, preferences) without either scene, for
// testing a few managers by themselves:
//
//     Boot("<PlaytimeManager/><SessionManager/>");
class FrameworkTest : public EngineTest {
protected:
    // `overlays` are folders below tests/data that are laid over data/.
    explicit FrameworkTest(const std::vector<std::string>& overlays = {}, EngineOptions options = {.firstScene = ""});

    // Makes the base and these components on one object, and starts them.
    SceneObject& CreateManagers(std::string_view components = {});
    // Runs the loading queue to its end.
    void RunLoadingQueue();
    // Both of those.
    SceneObject& Boot(std::string_view components = {});
    // Quits in good order and boots again on the same profile.
    SceneObject& Reboot(std::string_view components = {});
};
