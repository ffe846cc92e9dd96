#include "framework/common_ui/common_ui_config.h"

#include "engine/assets/fields.h"

void BottomButtonData::Describe(Fields& fields) {
    fields.Required("type", type);
    fields("lockLevel", lockLevel);
}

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
}
