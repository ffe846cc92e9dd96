// The settings of the ready-made screens, from data/config/common-ui.json.
#pragma once

#include "engine/core/enum.h"

#include <string>
#include <vector>

class Fields;

// One button of the start menu's bottom bar.
struct BottomButtonData {
    NESTED_ENUM(Type, RATE = 0, CHALLENGE = 1, SKINS = 2, IDLE = 3, ROULETTE = 4, REWARD = 5, MISSIONS = 6);

    Type type = Type::RATE;
    int lockLevel = 0;

    void Describe(Fields& fields);
};

struct CommonUiConfig {
    int startMenuMinLevel = 3; // the start menu offers its no-ads button only when this is 0 or less
    std::vector<BottomButtonData> startMenuBottomButtons;
    bool hasStartOverlay = false;
    bool showRestartButton = true;
    bool showSkipLevelButton = true;
    bool showLevelRewardsMultiplier = true;
    bool showLeaderboards = false;
    std::string leaderboardsTitle = "Ranking - Total Points";
    int leaderboardsStartingRank = 174342;   // of the lowest simulated row
    int leaderboardsMaxScore = 700000;       // about what the best rival has
    std::string leaderboardsCustomScoreIcon; // empty for the usual one

    void Describe(Fields& fields);
};
