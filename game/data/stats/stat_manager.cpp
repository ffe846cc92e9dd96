/*
 * Keeps shared layers under a key of both ids, such as PLAYER_SPEED#BOOSTER, and drops them at
 * GamePreInit.
 */
#include "game/data/stats/stat_manager.h"

#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"

REGISTER_COMPONENT(StatManager);

void StatManager::Start() {
    // A stat that still holds an old layer keeps it alive; later requests make new ones.
    EventManager::AddListener<Events::GameState::GamePreInit>(this, [this] { modifiers.clear(); });
}

std::shared_ptr<Modifier> StatManager::Get(std::string_view statId, std::string_view modifierId) {
    std::shared_ptr<Modifier>& modifier = Instance().modifiers[std::string(statId).append("#").append(modifierId)];
    if (!modifier) modifier = std::make_shared<Modifier>(std::string(modifierId));
    return modifier;
}
