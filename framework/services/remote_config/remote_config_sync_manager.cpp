/*
 * Refreshes the fields marked by RemoteAttribute whenever RemoteConfigReceived is raised, and in
 * development also at a press of R.
 */
#include "framework/services/remote_config/remote_config_sync_manager.h"

#include "engine/app/engine.h"
#include "engine/input/input_state.h"
#include "framework/core/events/event_manager.h"
#include "framework/services/remote_config/remote_attribute.h"

REGISTER_COMPONENT(RemoteConfigSyncManager);

void RemoteConfigSyncManager::Start() {
    EventManager::AddListener<Events::Analytics::RemoteConfigReceived>(this, RemoteAttribute::SyncAll);
}

void RemoteConfigSyncManager::Update() {
    // While the player types, R is a letter of the text and must not start a sync.
    if (!Engine::IsDevelopment() || Engine::Input().IsTyping()) return;
    if (Engine::Input().WasPressed(Key::R)) RemoteAttribute::SyncAll();
}
