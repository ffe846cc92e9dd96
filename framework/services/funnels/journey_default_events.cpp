/*
 * Turns four framework events into calls of Journey::Send. The level events can fire many times,
 * but a name that is waiting or already reported is ignored, so only the first of each kind
 * reaches analytics.
 */
#include "framework/core/events/event_manager.h"
#include "framework/services/funnels/journey.h"

// The milestones of the life cycle that every game has.
class JourneyDefaultEvents final : public Component {
    void Start() override {
        EventManager::AddListener<Events::Core::Init>(this, [] { Journey::Send("LoadingDone"); });
        EventManager::AddListener<Events::Progression::Start>(this, [] { Journey::Send("LevelStart"); });
        EventManager::AddListener<Events::Progression::Win>(this, [] { Journey::Send("LevelWin"); });
        EventManager::AddListener<Events::Progression::Fail>(this, [] { Journey::Send("LevelFail"); });
    }
};

REGISTER_COMPONENT(JourneyDefaultEvents);
