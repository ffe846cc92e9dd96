#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/hero/player_controller.h"

// Opens every run by bringing the hero back to the origin and the camera over him.
class LevelGenerator final : public Component, public Singleton<LevelGenerator> {
public:
    void Start() override {
        EventManager::AddListener<Events::GameState::GamePreInit>(this, [] {
            PlayerController& player = PlayerController::Instance();
            player.Object().SetActive(true);
            player.OnGamePreInit();
            CameraManager::Instance().OnGamePreInit();
        });
    }
};

REGISTER_COMPONENT(LevelGenerator);
