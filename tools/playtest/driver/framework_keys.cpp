/*
 * Registers three state keys that tell the scene's name, whether the transition overlay shows, and
 * the session. Each asks first whether the application runs, and otherwise answers with an empty
 * text, false or 0.
 */
#include "engine/scene/scene.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "framework/services/engagement/session_manager.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

namespace {

const StateKey SCENE("scene", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() ? Scene::Current().Name() : std::string();
});

const StateKey TRANSITION("transition", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() && SceneTransitionManager::Exists() &&
           SceneTransitionManager::Instance().IsOverlayShowing();
});

const StateKey SESSION("session", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() && SessionManager::Exists() ? SessionManager::Instance().GetSession() : 0.0;
});

} // namespace
