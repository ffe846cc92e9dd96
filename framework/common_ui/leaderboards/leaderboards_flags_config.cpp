/*
 * Reads the table of rival flags and hands out their weights for the draw.
 */
#include "framework/common_ui/leaderboards/leaderboards_flags_config.h"

#include "engine/assets/fields.h"

#include <algorithm>

void LeaderboardsFlagData::Describe(Fields& fields) {
    fields.Reference("sprite", sprite, "icon");
    fields("weight", weight);
}

// The order matches flags, since LeaderboardsManager uses the index drawn from these weights to
// pick the flag.
std::vector<float> LeaderboardsFlagsConfig::Weights() const {
    std::vector<float> weights;
    for (const LeaderboardsFlagData& flag : flags) weights.push_back(flag.weight);
    return weights;
}

// Weights of 0 and 2 pass the check; an empty list or one of zeros does not.
void LeaderboardsFlagsConfig::Describe(Fields& fields) {
    fields.Required("flags", flags);
    // Without one, no rival row could be given a flag.
    fields.Check(std::ranges::any_of(flags, [](const LeaderboardsFlagData& flag) { return flag.weight > 0; }),
                 "no flag has a positive weight");
}
