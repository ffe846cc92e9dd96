// What a story throws at the hero, second by second, worked out from its waves without playing it. Bosses are left out.
#pragma once

#include "game/data/run/story_config.h"

class StoryEstimate final {
public:
    // `killRate` is the share of the enemies' experience that is taken to be collected.
    StoryEstimate(const StoryConfig::Story& story, const StoryConfig::Variation& variation, float killRate);

    // Three columns for a spreadsheet, with a row for every `granularity` seconds: the run level, the enemies that
    // spawn, and the sum of their health.
    void Log(int granularity) const;

private:
    struct Second {
        float count = 0;
        float power = 0;
        float experience = 0;
    };

    void AddWave(const StoryConfig::Wave& wave, EnemyType type, float xpFactor, float killRate);
    std::string ListLevels(int granularity) const;
    // A last row that is not full is dropped.
    std::string ListSums(float Second::*quantity, int granularity) const;

    std::vector<Second> seconds; // up to the start of the last wave
};
