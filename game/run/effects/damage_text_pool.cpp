/*
 * Damage texts share one holder, so a pause hides them with a single switch. Activate puts a text
 * under it and starts it, and GameInit recycles what is there.
 */
#include "game/run/effects/damage_text_pool.h"

#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/effects/reusable_text.h"
#include "game/run/flow/timescale_manager.h"

REGISTER_COMPONENT(DamageTextPool);

void DamageTextPool::Init() {
    holder = Object().Child("DamageTextPoolObjects");
    holder->SetActive(true);
    EventManager::AddListener<Events::GameState::GameInit>(this, &DamageTextPool::RecycleShown);
}

void DamageTextPool::LateUpdate() {
    // Without a timescale manager the run counts as not paused.
    const bool shown = !TimescaleManager::Exists() || !TimescaleManager::Instance().IsPaused();
    if (holder && holder->IsActiveSelf() != shown) holder->SetActive(shown);
}

void DamageTextPool::Activate(SceneObject& text) const {
    if (text.Parent() != holder.Get()) text.SetParent(holder.Get()); // one that was made on the spot
    // OnStart makes the text visible, so it comes after the text has its place under the holder.
    text.Get<ReusableText>().OnStart();
}

void DamageTextPool::RecycleShown() {
    for (ReusableText* text : holder->FindAllInChildren<ReusableText>()) Recycle(text->Object());
}
