// What the shipped levels promise a player: enough timelines, every enemy, and something new every minute.
#include "game/data/progression/chapter_config.h"
#include "game/data/progression/gold_planet_config.h"
#include "game/data/run/environment_config.h"
#include "game/data/run/story_config.h"
#include "tests/support/engine_test.h"

#include <set>

namespace {

using Story = StoryConfig::Story;
using Variation = StoryConfig::Variation;
using Wave = StoryConfig::Wave;

constexpr float LONGEST = 15 * 60; // seconds
// An int, so that dividing whole seconds by it gives the number of the minute: 125 / 60 is 2, the
// third minute.
constexpr int MINUTE = 60;

// A story as one level plays it.
struct Timeline {
    // Used only to name the level when a check fails.
    std::string level;
    // Both references point into the loaded story config, so a Timeline must not be kept longer
    // than that config.
    const Story& story;
    const Variation& variation;
};

class ShippedLevels : public EngineTest {
protected:
    // The chapters first, then the gold mine. Challenges replay the chapters' timelines.
    static std::vector<Timeline> Timelines() {
        const StoryConfig& stories = StoryConfig::Get();
        std::vector<Timeline> timelines;
        for (const ChapterConfig::Chapter& chapter : ChapterConfig::Get().chapters) {
            const Story& story = stories.GetStory(chapter.storyIndex);
            // A bad variation index throws here and fails the test, instead of reading past the
            // end.
            timelines.push_back({chapter.name, story, story.variations.at(chapter.variationIndex)});
        }
        const GoldPlanetConfig& mine = GoldPlanetConfig::Get();
        const Story& story = stories.GetStory(mine.storyIndex);
        timelines.push_back({"gold mine", story, story.variations.at(mine.storyVariationIndex)});
        return timelines;
    }

    // Gives the start of each boss wave in the order in which the story lists its waves, in
    // seconds. It looks at the wave's own enemy type, not at the one a variation puts in its
    // place.
    static std::vector<float> BossTimes(const Story& story) {
        std::vector<float> times;
        for (const Wave& wave : story.waves)
            if (IsBoss(wave.enemyType)) times.push_back(wave.start);
        return times;
    }
};

TEST_F(ShippedLevels, EveryArenaHasAFloorOfItsOwn) {
    std::set<std::string> floors;
    // The gold mine's arena goes in with the chapters' arenas, so a chapter may share a floor
    // neither with another chapter nor with the mine.
    std::vector<EnvironmentType> arenas{GoldPlanetConfig::Get().environmentType};
    for (const ChapterConfig::Chapter& chapter : ChapterConfig::Get().chapters)
        arenas.push_back(chapter.environmentType);
    for (const EnvironmentType arena : arenas) {
        const Environment& environment = EnvironmentConfig::Get().GetEnvironment(arena);
        // insert reports false when the material is already in the set, so the failure names the
        // later of the two arenas.
        EXPECT_TRUE(floors.insert(environment.mainTileMaterial).second) << EnumName(arena);
    }
}

TEST_F(ShippedLevels, TenTimelinesAndTheirVariationsBringEveryEnemy) {
    std::set<std::string> stories;
    // Pairs of story and variation. Two levels that play the same pair count once, so having more
    // pairs than stories proves that some story is played with at least two variations.
    std::set<std::pair<std::string, std::string>> played;
    std::set<EnemyType> kinds;
    for (const Timeline& timeline : Timelines()) {
        stories.insert(timeline.story.name);
        played.emplace(timeline.story.name, timeline.variation.name);
        // Asks for the type under the variation, so a kind that appears only as a replacement
        // counts as met.
        for (const Wave& wave : timeline.story.waves) kinds.insert(wave.GetEnemyType(timeline.variation));
    }
    EXPECT_GE(stories.size(), 10u);
    EXPECT_GT(played.size(), stories.size()) << "some timelines come again with other enemies";
    for (const EnemyType kind : EnumValues<EnemyType>()) EXPECT_TRUE(kinds.contains(kind)) << EnumName(kind);
}

TEST_F(ShippedLevels, TheFirstTwoChaptersLastFifteenMinutesAndNoTimelineLonger) {
    for (const int number : {1, 2}) {
        const Story& story = StoryConfig::Get().GetStory(ChapterConfig::Get().GetChapter(number).storyIndex);
        // The match is exact in number and order: bosses at 300, 600 and 900 seconds, and no
        // others.
        EXPECT_THAT(BossTimes(story), testing::ElementsAre(5 * MINUTE, 10 * MINUTE, 15 * MINUTE)) << number;
    }
    for (const Timeline& timeline : Timelines()) {
        const std::vector<float> bosses = BossTimes(timeline.story);
        EXPECT_GE(bosses.size(), 2u) << timeline.level;
        EXPECT_LE(timeline.story.GetTotalTime(), LONGEST) << timeline.level;
        // The total time must equal the start of some boss wave, so a wave that stretches the
        // timeline beyond its last boss fails here.
        EXPECT_THAT(bosses, testing::Contains(timeline.story.GetTotalTime())) << timeline.level << ": a boss ends it";
    }
}

// A minute is new when a wave that starts in it brings a kind not met before, a boss or a mini-boss, or a body of
// enemies that arrive together: a swarm, a line or a ring. Otherwise it must be a breather, with fewer than the last.
TEST_F(ShippedLevels, EveryMinuteBringsSomethingNew) {
    // Nine enemies in one group are enough. Otherwise it takes at least 20 groups with an angle
    // range of 0, so 19 groups of 8 are not a body.
    const auto isBody = [](const Wave& wave) {
        return wave.inGroupCount >= 9 || (wave.angleRange == 0 && wave.groupCount >= 20);
    };
    for (const Timeline& timeline : Timelines()) {
        std::set<EnemyType> met;
        int lastCount = 0;
        // Stops before the minute that begins at the total time. A timeline of 900 seconds checks
        // minutes 0 to 14, and a boss at 900 falls outside.
        for (int minute = 0; minute * MINUTE < int(timeline.story.GetTotalTime()); ++minute) {
            bool isNew = false;
            int count = 0;
            for (const Wave& wave : timeline.story.waves) {
                // A wave belongs only to the minute in which it starts, even if it goes on into
                // later ones. A start of 119.5 is cut to 119 and so falls in minute 1.
                if (int(wave.start) / MINUTE != minute) continue;
                const EnemyType kind = wave.GetEnemyType(timeline.variation);
                // Inserted on a line of its own so that each wave's kind is recorded whatever else
                // makes the minute new.
                const bool isUnmet = met.insert(kind).second;
                isNew |= isUnmet || IsBoss(kind) || IsMiniBoss(kind) || isBody(wave);
                // Bosses are left out of the crowd, but mini-bosses are counted.
                if (!IsBoss(kind)) count += wave.GetTotalCount();
            }
            // With lastCount at 0, the first minute cannot pass as a breather and must be new. An
            // empty minute passes after a busy one, but a second empty one in a row fails, since 0
            // is not less than 0.
            EXPECT_TRUE(isNew || count < lastCount) << timeline.level << ", minute " << minute;
            lastCount = count;
        }
    }
}

} // namespace
