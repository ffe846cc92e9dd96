/*
 * Writes the run's coin count as text, following change events once it has started.
 */
#include "game/run/screens/hud/coin_group.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"
#include "game/run/flow/game_manager.h"

REGISTER_COMPONENT(CoinGroup);

void CoinGroup::Describe(Fields& fields) {
    fields.Bind("text", coinText);
}

void CoinGroup::OnShow() {
    // Events report changes only, so the current count is fetched here in case the text is out of
    // date.
    UpdateCoinCount(GameManager::Instance().GetCoin());
}

void CoinGroup::Start() {
    using Events::Game::CoinCountChange;
    EventManager::AddListener<CoinCountChange>(
        this, [this](const CoinCountChange& change) { UpdateCoinCount(change.count); });
}

void CoinGroup::UpdateCoinCount(int count) {
    coinText->SetText(std::to_string(count));
}
