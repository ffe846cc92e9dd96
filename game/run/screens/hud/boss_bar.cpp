/*
 * Sets the fill of a bar from two sources that meet in one method: the amount passed when it is
 * shown, and the change events that follow.
 */
#include "game/run/screens/hud/boss_bar.h"

#include "engine/assets/fields.h"
#include "engine/ui/graphic.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"

REGISTER_COMPONENT(BossBar);

void BossBar::Describe(Fields& fields) {
    fields.Bind("fill", fill);
}

void BossBar::Start() {
    using Events::Game::BossBarChange;
    EventManager::AddListener<BossBarChange>(this,
                                             [this](const BossBarChange& change) { UpdateBossBar(change.amount); });
}

void BossBar::UpdateBossBar(float amount) {
    fill->SetFillAmount(amount);
}
