/*
 * Writes the clock on each TimerChanged event, and once on show so that the text is right before
 * the next event comes.
 */
#include "game/run/screens/hud/timer_text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"
#include "game/data/utils/game_utils.h"
#include "game/run/level/story_manager.h"

REGISTER_COMPONENT(TimerText);

void TimerText::OnShow() {
    UpdateTimer(StoryManager::Instance().GetCurrentTime());
}

void TimerText::Start() {
    using Events::Game::TimerChanged;
    EventManager::AddListener<TimerChanged>(this, [this](const TimerChanged& change) { UpdateTimer(change.now); });
}

void TimerText::UpdateTimer(float seconds) {
    // The cast drops the fraction, so 59.9 seconds is passed on as 59.
    Object().Get<Text>().SetText(GameUtils::GetTimeString(int(seconds)));
}
