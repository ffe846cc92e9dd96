#include "framework/core/events/event_manager.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/run_events.h"

// The milestones that follow from the game's events. The others are sent where they happen.
class GameJourney final : public Component {
public:
    void Start() override {
        EventManager::AddListener<Events::Game::Revive>(this, [] { Journey::Send("Revive"); });
    }
};

REGISTER_COMPONENT(GameJourney);
