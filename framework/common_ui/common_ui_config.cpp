/*
 * Reads the settings of the ready-made screens and of their bottom bar's buttons, and refuses
 * leaderboard numbers below 1.
 */
#include "framework/common_ui/common_ui_config.h"

#include "engine/assets/fields.h"

void BottomButtonData::Describe(Fields& fields) {
    // A button has to name its type, since falling back to the default would quietly turn it into
    // a RATE button.
    fields.Required("type", type);
    fields("lockLevel", lockLevel);
}

// Settings that the table leaves out keep the defaults of the struct, so a table needs only what
// differs.
void CommonUiConfig::Describe(Fields& fields) {
    fields("startMenuMinLevel", startMenuMinLevel);
    fields("startMenuBottomButtons", startMenuBottomButtons);
    fields("hasStartOverlay", hasStartOverlay);
    fields("showRestartButton", showRestartButton);
    fields("showSkipLevelButton", showSkipLevelButton);
    fields("showLevelRewardsMultiplier", showLevelRewardsMultiplier);
    fields("showLeaderboards", showLeaderboards);
    fields("leaderboardsTitle", leaderboardsTitle);
    fields("leaderboardsStartingRank", leaderboardsStartingRank);
    fields("leaderboardsMaxScore", leaderboardsMaxScore);
    fields.Reference("leaderboardsCustomScoreIcon", leaderboardsCustomScoreIcon, "icon");
    // The rivals' points are spread over the ranks from these two: neither can be empty.
    fields.Check(leaderboardsStartingRank >= 1, "leaderboardsStartingRank must be at least 1");
    fields.Check(leaderboardsMaxScore >= 1, "leaderboardsMaxScore must be at least 1");
}
