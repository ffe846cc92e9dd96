// The game's own analytics events: how each run starts, goes and ends, the account's numbers at each start, every
// change of coins and gems, and the day of the first session. It keeps only what the run's events have told of it.
#pragma once

#include "engine/scene/component.h"
#include "game/data/items/item_type.h"
#include "game/data/items/place.h"

class GameAnalytics final : public Component {
public:
    static void OnResourceChanged(ItemType itemType, int delta, Place place);
    // A boss has died (a win), or the hero has.
    static void OnWinRate(bool win, float difficulty);

private:
    void Start() override;
    void OnGameInit();
};
