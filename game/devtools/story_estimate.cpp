/*
 * Spreads each wave of a story evenly over one-second buckets, then writes the buckets to the log
 * as columns of text. The constructor fills the buckets through AddWave, and waves that overlap
 * add up in them. Log only reads, so it can be called again with another granularity, which must
 * not be 0.
 */
#include "game/devtools/story_estimate.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/data/enemies/enemy_config.h"
#include "game/data/run/xp_config.h"

#include <utility>

StoryEstimate::StoryEstimate(const StoryConfig::Story& story, const StoryConfig::Variation& variation, float killRate)
    : seconds(int(story.GetTotalTime()) + 1) {
    for (const StoryConfig::Wave& wave : story.waves)
        AddWave(wave, wave.GetEnemyType(variation), story.xpFactor, killRate);
}

void StoryEstimate::AddWave(const StoryConfig::Wave& wave, EnemyType type, float xpFactor, float killRate) {
    const EnemyConfig::Enemy* enemy = EnemyConfig::Get().GetEnemy(type);
    // The test of the duration also protects the division by it below.
    if (!enemy || enemy->isBoss || wave.duration <= 0) return;
    const bool isOverridden = wave.overrideXpStrategy != XpStrategy::UNKNOWN;
    const auto* drops = XpConfig::Get().GetXpStrategyData(isOverridden ? wave.overrideXpStrategy : enemy->xpStrategy);
    if (!drops) return;

    // An interval under 1 counts as 1, and a started interval is dropped: 10 seconds at an
    // interval of 3 give 3 spawns. With 2 groups of 5 that is 30 enemies, or 3 a second.
    const int spawns = int(wave.duration / std::max(wave.interval, 1.0f));
    const float spawnRate = float(wave.groupCount * wave.inGroupCount * spawns) / wave.duration;
    const float xpRate = xpFactor * drops->mean * spawnRate;
    const int first = int(wave.start);
    // A start of 12.6 and a duration of 2.5 fill buckets 12 to 14. The end is cut to the table for
    // a wave that outlasts it.
    const int end = std::min(first + int(std::ceil(wave.duration)), int(seconds.size()));
    for (int i = first; i < end; ++i) {
        seconds[i].count += spawnRate;
        seconds[i].power += spawnRate * enemy->health;
        seconds[i].experience += xpRate * killRate;
    }
}

void StoryEstimate::Log(int granularity) const {
    Log::Info("Upgrades:\n" + ListLevels(granularity));
    Log::Info("Enemy Counts:\n" + ListSums(&Second::count, granularity));
    Log::Info("Enemy Powers:\n" + ListSums(&Second::power, granularity));
}

std::string StoryEstimate::ListLevels(int granularity) const {
    const XpConfig& config = XpConfig::Get();
    std::string rows;
    int level = 1;
    float bar = 0;
    for (int i = 0; i < std::ssize(seconds); ++i) {
        bar += seconds[i].experience;
        while (float(config.GetXpUpgrade(level)) <= bar) bar -= float(config.GetXpUpgrade(level++));
        // At a granularity of 10 the level is read after seconds 0, 10 and 20, while ListSums
        // closes its rows after seconds 9, 19 and 29.
        if (i % granularity == 0) rows += Format("{0}\n", level);
    }
    return rows;
}

std::string StoryEstimate::ListSums(float Second::*quantity, int granularity) const {
    std::string rows;
    float sum = 0;
    for (int i = 0; i < std::ssize(seconds); ++i) {
        sum += seconds[i].*quantity;
        if ((i + 1) % granularity == 0) rows += Format("{0}\n", Math::TruncateToInt(std::exchange(sum, 0)));
    }
    return rows;
}
