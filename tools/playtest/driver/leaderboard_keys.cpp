// The keys of the leaderboard and the counters of the ready-made screens, as the player sees them. Where they are not
// in the scene they read 0 or empty.

#include "engine/scene/scene.h"
#include "framework/common_ui/inventory/gem_group.h"
#include "framework/common_ui/leaderboards/leaderboards_element.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

namespace {

const LeaderboardsElementPlayer* ShownPlayerRow(Playtest& playtest) {
    if (!playtest.IsRunning()) return nullptr;
    const auto rows = Scene::Current().FindComponents<LeaderboardsElementPlayer>(Search::ACTIVE_ONLY);
    return rows.empty() ? nullptr : rows.front();
}

// The rank and score on the player's row, as they are shown at the moment.
const StateKey LEADERBOARD_RANK("leaderboardRank", [](Playtest& playtest) -> StateValue {
    const LeaderboardsElementPlayer* row = ShownPlayerRow(playtest);
    return row ? static_cast<double>(row->GetRank()) : 0.0;
});

const StateKey LEADERBOARD_SCORE("leaderboardScore", [](Playtest& playtest) -> StateValue {
    const LeaderboardsElementPlayer* row = ShownPlayerRow(playtest);
    return row ? static_cast<double>(row->GetScore()) : 0.0;
});

// The number that the gem counter shows.
const StateKey GEM_COUNTER("gemCounter", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() && GemGroup::Exists() ? static_cast<double>(GemGroup::Instance().GetShownCount()) : 0.0;
});

} // namespace
