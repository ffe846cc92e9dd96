/*
 * Takes the count from GameManager on show and from each KillCountChange afterwards, and leaves
 * the writing of the text to LateUpdate.
 */
#include "game/run/screens/hud/kill_group.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"
#include "game/run/flow/game_manager.h"

REGISTER_COMPONENT(KillGroup);

void KillGroup::Describe(Fields& fields) {
    fields.Bind("text", killText);
}

void KillGroup::OnShow() {
    UpdateKillCount(GameManager::Instance().GetKill());
}

void KillGroup::Start() {
    using Events::Game::KillCountChange;
    EventManager::AddListener<KillCountChange>(
        this, [this](const KillCountChange& change) { UpdateKillCount(change.count); });
}

void KillGroup::LateUpdate() {
    // The flag is cleared as it is read, so the string is built only after a new report; reports
    // of 7, 8 and 9 in one frame write just 9.
    if (std::exchange(shouldChange, false)) killText->SetText(std::to_string(count));
}

void KillGroup::UpdateKillCount(int kills) {
    count = kills;
    shouldChange = true;
}
