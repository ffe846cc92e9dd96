// The flags that the simulated rivals fly, each drawn in proportion to its weight. From a table such as
// data/config/leaderboards-flags.json.
#pragma once

#include <string>
#include <vector>

class Fields;

struct LeaderboardsFlagData {
    std::string sprite; // an icon
    float weight = 1;   // relative chance

    void Describe(Fields& fields);
};

struct LeaderboardsFlagsConfig {
    std::vector<LeaderboardsFlagData> flags;

    std::vector<float> Weights() const;
    void Describe(Fields& fields);
};
