// What the game has played: `sounds` maps each sound's id to its number of plays, over all launches.

#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

namespace {

const StateKey SOUNDS("sounds", [](Playtest& playtest) -> StateValue {
    StateMap counts;
    for (const auto& [id, plays] : playtest.host.audio.Played()) counts[id] = plays.count;
    return counts;
});

} // namespace
