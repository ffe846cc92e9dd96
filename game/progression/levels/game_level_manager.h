// What a run needs to know from its mode: which timeline and arena to play, how strong the enemies are, what the run
// costs and what it pays. Chapters, trials and the gold mine each have one.
#pragma once

#include "engine/scene/component.h"
#include "game/data/items/item.h"
#include "game/data/run/environment_type.h"
#include "game/data/run/game_level.h"
#include "game/data/run/run_tally.h"

#include <string>

class GameLevelManager : public Component {
public:
    // Null, with an error, for a value that is no mode.
    static GameLevelManager* Of(GameMode mode);
    // Over all modes.
    static int GetTotalLevelTries();
    // The length of the timeline that a run of the mode plays, or that a test has set.
    static float GetStoryTime(GameMode mode);

    virtual int GetStoryIndex() = 0;
    virtual int GetStoryVariationIndex() = 0;
    // Factors on the enemies at the start and at the end of the run.
    virtual float GetEnemyAttackStart() = 0;
    virtual float GetEnemyHealthStart() = 0;
    virtual float GetEnemyAttackEnd() = 0;
    virtual float GetEnemyHealthEnd() = 0;
    // What the ended run pays for what it gathered. Each call draws anew; the caller grants them.
    virtual ItemList GetRewards(bool victory, const RunTally& tally) = 0;
    virtual int GetRequiredEnergy() = 0;
    // Runs started of the present level, and of the whole mode.
    virtual int GetTries() = 0;
    virtual int GetTotalTries() = 0;
    virtual std::string GetTitle(int level, int subLevel) = 0;
    virtual EnvironmentType GetEnvironmentType() = 0;

protected:
    // Beyond anything that play reaches. It keeps the sum of a damaged file's tries from overflowing.
    static constexpr int MOST_STORED_TRIES = 1'000'000;
};
