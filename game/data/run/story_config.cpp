/*
 * Builds the stories from config/stories and answers questions about their timelines. Read makes
 * one story per entry; the wave lines themselves are parsed by WaveNotation, which starts them
 * from the story's defaults. Enemies and zoom steps are checked against their own configs while
 * loading. Waves keep the enemy kind as written, and a variation is applied only when a caller
 * asks for a kind or a count of bosses.
 */
#include "game/data/run/story_config.h"

#include "engine/core/strings.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"
#include "game/data/enemies/enemy_config.h"
#include "game/data/run/camera_config.h"
#include "game/data/run/wave_notation.h"
#include "game/data/utils/game_utils.h"
#include "game/data/utils/v_game.h"

#include <algorithm>
#include <ranges>

namespace {

const ConfigFile<StoryConfig> SOURCE("config/stories");

std::vector<int> ReadRewardMinutes(const DataNode& list) {
    std::vector<int> minutes;
    for (const DataNode& item : ItemsOf(list)) {
        const auto minute = ReadAs<int>(item);
        if (!minutes.empty() && minute <= minutes.back()) item.Fail("the reward minutes must rise");
        minutes.push_back(minute);
    }
    return minutes;
}

// Times lose their fraction here, so 90.2 and 90.7 both become 90 and the second fails as not
// rising. GetZoom relies on the rising order.
std::vector<StoryConfig::TimeZoom> ReadTimeZooms(const DataNode& table) {
    std::vector<StoryConfig::TimeZoom> zooms;
    for (const DataNode& entry : MembersOf(table)) {
        const auto time = static_cast<int>(WaveNotation::ReadTime(Fields::KeyOf(entry)));
        const auto zoom = ReadAs<CameraZoom>(entry);
        if (!zooms.empty() && time <= zooms.back().time) entry.Fail("the times of the zooms must rise");
        if (!CameraConfig::Get().zoomCoefficientsDictionary.contains(zoom))
            entry.Fail(Format("no zoom step {0}", zoom));
        zooms.push_back({time, zoom});
    }
    return zooms;
}

StoryConfig::Variation ReadVariation(const DataNode& entry) {
    StoryConfig::Variation variation{.name = entry.key};
    for (const DataNode& swap : MembersOf(entry)) {
        const auto defaultEnemy = ReadKey<EnemyType>(swap);
        const EnemyType overridenEnemy = EnemyConfig::Get().ReadEnemyType(swap);
        // Whether a wave is a boss wave is settled by the kind as written: it decides the wave's
        // starting values and the check for a final boss. A swap across that line would leave both
        // wrong for the variation.
        if (IsBoss(defaultEnemy) != IsBoss(overridenEnemy)) swap.Fail("a boss can only be swapped with another boss");
        variation.overridenEnemies[defaultEnemy] = overridenEnemy;
    }
    return variation;
}

void ReadStory(Fields& fields, StoryConfig::Story& story) {
    fields("isVertical", story.isVertical);
    fields("xpFactor", story.xpFactor);
    story.rewardMinutes = ReadRewardMinutes(OptionalNode(fields, "rewardMinutes"));
    story.timeZooms = ReadTimeZooms(OptionalNode(fields, "timeZooms"));

    const StoryConfig::Wave defaults = WaveNotation::ReadDefaults(OptionalNode(fields, "defaults"));
    const DataNode waves = RequiredNode(fields, "waves");
    for (const DataNode& line : ItemsOf(waves)) story.waves.push_back(WaveNotation::ReadWave(line, defaults));
    if (story.waves.empty()) waves.Fail("Duration not found. A story needs waves.");
    if (std::ranges::none_of(story.waves, IsBoss, &StoryConfig::Wave::enemyType))
        waves.Fail("Final boss not found. A story without a boss cannot be won.");

    // Variation 0 has no name and no swaps. It goes in first, so index 0 exists in each story and
    // the written variations count from 1.
    story.variations.emplace_back();
    const DataNode variations = OptionalNode(fields, "variations");
    for (const DataNode& entry : MembersOf(variations)) story.variations.push_back(ReadVariation(entry));
}

} // namespace

const StoryConfig& StoryConfig::Get() {
    return SOURCE.Get();
}

StoryConfig StoryConfig::Read(const DataNode& node) {
    StoryConfig config;
    for (const DataNode& entry : MembersOf(node)) {
        // The next emplace_back may move the stories, so this reference is used only within its
        // own turn of the loop.
        Story& story = config.stories.emplace_back();
        story.name = entry.key;
        Fields::ReadRecord(entry, [&](Fields& fields) { ReadStory(fields, story); });
    }
    return config;
}

// Looks up one step only: with A swapped for B and B for C, a wave of A becomes B, not C.
EnemyType StoryConfig::Variation::GetEnemyType(EnemyType enemyType) const {
    const auto swap = overridenEnemies.find(enemyType);
    return swap == overridenEnemies.end() ? enemyType : swap->second;
}

int StoryConfig::Wave::GetTotalCount() const {
    return groupCount * inGroupCount * Math::CeilToInt(duration / interval);
}

std::string StoryConfig::Wave::GetLabel() const {
    const char* mark = IsBoss(enemyType) ? "**" : IsMiniBoss(enemyType) ? "*" : "";
    std::string kind = VGame::ToTitleCase(EnumName(enemyType));
    // "MiniBoss" has to go before "Boss", or "Mini" would be left behind. The words are matched in
    // the title case made above.
    for (const char* noise : {"Enemy", "MiniBoss", "Boss", "_"}) kind = Strings::Replace(kind, noise, "");
    return Format("{0} {1}_{2} {3} {4}", mark, GameUtils::GetTimeString(static_cast<int>(start), ':'),
                  GameUtils::GetTimeString(static_cast<int>(start + duration), ':'), kind, GetTotalCount());
}

// Searches from the latest step back for one that began strictly before `now`. With steps at 60
// and 120, second 120 still has the zoom of 60, second 121 has that of 120, and second 30 gets the
// plain 1.
float StoryConfig::Story::GetZoom(float now) const {
    for (const TimeZoom& step : std::views::reverse(timeZooms)) {
        if (static_cast<float>(step.time) < now) return CameraConfig::Get().GetZoomCoefficient(step.zoom);
    }
    return 1;
}

// Waves need not be written in order, so all are compared. Durations do not count: waves at
// 1:00-2:30 and 2:00 give 120, not 150.
float StoryConfig::Story::GetTotalTime() const {
    float latest = -1;
    for (const Wave& wave : waves) latest = std::max(latest, wave.start);
    return latest;
}

int StoryConfig::Story::GetTotalCount() const {
    int total = 0;
    for (const Wave& wave : waves) total += wave.GetTotalCount();
    return total;
}

// Counts waves, not single enemies. An index outside the variations throws.
int StoryConfig::Story::GetBossesCount(int variationIndex) const {
    const Variation& variation = variations.at(variationIndex);
    return int(std::ranges::count_if(waves, [&](const Wave& wave) { return ::IsBoss(wave.GetEnemyType(variation)); }));
}
