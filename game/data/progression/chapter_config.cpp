/*
 * Loads the campaign's chapters and answers lookups by chapter number. Get hands out the table
 * kept behind SOURCE, and Read fills one from a parsed node: the shared rewards, then the common
 * chests, then the chapters. Reading a chapter also consults the text catalog and StoryConfig, so
 * both have to be usable by then. Reward::GetCount and GetChapter take the same chapter number,
 * counted from 1.
 */
#include "game/data/progression/chapter_config.h"

#include "engine/assets/catalog.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"
#include "game/data/run/level_reference.h"
#include "game/data/run/story_config.h"

#include <algorithm>

namespace {

const ConfigFile<ChapterConfig> SOURCE("config/chapters");

// The member's key is the item type, and its record holds the growth. A row without "step" keeps 0
// and so pays the same in every chapter.
std::vector<ChapterConfig::Reward> ReadRewards(const DataNode& table) {
    std::vector<ChapterConfig::Reward> rewards;
    for (const DataNode& row : MembersOf(table)) {
        ChapterConfig::Reward& reward = rewards.emplace_back();
        reward.type = ReadKey<ItemType>(row);
        Fields::ReadRecord(row, [&](Fields& fields) {
            fields.Required("start", reward.start);
            fields("step", reward.step);
        });
    }
    return rewards;
}

// These rows are list items with the type as a field, so one chest can hold two rows of the same
// type, such as two pieces of equipment that differ in quality. Their counts are fixed and do not
// grow with the chapter.
ChapterConfig::OverrideChapterChest ReadOverrideChest(const DataNode& list) {
    ChapterConfig::OverrideChapterChest chest;
    for (const DataNode& row : ItemsOf(list)) {
        ChapterConfig::OverrideReward& reward = chest.rewards.emplace_back();
        Fields::ReadRecord(row, [&](Fields& fields) {
            fields.Required("type", reward.type);
            ReadPositive(fields, "count", reward.count);
            fields("equipmentCategory", reward.equipmentCategory);
            fields("equipmentQuality", reward.equipmentQuality);
        });
    }
    return chest;
}

void ReadChapter(Fields& fields, ChapterConfig::Chapter& chapter) {
    fields.Required("name", chapter.name);
    fields("description", chapter.description);
    // The text keys use the name in lower case: a chapter named "Mars" needs "Levels/mars.title"
    // and "Levels/mars.description".
    for (const char* suffix : {".title", ".description"})
        Catalog::Require("text", "Levels/" + Strings::ToLower(chapter.name) + suffix, fields.Place());
    fields.Reference("icon", chapter.icon, "icon");
    fields.Required("planet", chapter.planet);

    const LevelReference level = LevelReference::Read(fields);
    chapter.storyIndex = level.storyIndex;
    chapter.variationIndex = level.variationIndex;
    chapter.environmentType = level.environmentType;
    fields.Check(!StoryConfig::Get().GetStory(level.storyIndex).rewardMinutes.empty(),
                 "a chapter's story needs \"rewardMinutes\"");

    // Without this list the chapter's own chests stay empty, which leaves the common ones in
    // force.
    const DataNode chests = OptionalNode(fields, "chapterChests");
    for (const DataNode& chest : ItemsOf(chests)) chapter.chapterChests.push_back(ReadOverrideChest(chest));
}

} // namespace

const ChapterConfig& ChapterConfig::Get() {
    return SOURCE.Get();
}

ChapterConfig ChapterConfig::Read(const DataNode& node) {
    ChapterConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("requiredEnergy", config.requiredEnergy);
        fields.Required("chapterChestOffset", config.chapterChestOffset);
        fields.Check(config.chapterChestOffset >= 0, "\"chapterChestOffset\" cannot be negative");
        config.rewards = ReadRewards(RequiredNode(fields, "rewards"));

        const DataNode chests = RequiredNode(fields, "chapterChests");
        for (const DataNode& chest : ItemsOf(chests)) config.chapterChests.push_back({ReadRewards(chest)});
        if (config.chapterChests.empty()) chests.Fail("there must be at least one chest");

        const DataNode chapters = RequiredNode(fields, "chapters");
        for (const DataNode& entry : ItemsOf(chapters))
            Fields::ReadRecord(entry, [&](Fields& chapter) { ReadChapter(chapter, config.chapters.emplace_back()); });
        // GetChapter depends on this check, because std::clamp needs an upper bound that is not
        // below 1.
        if (config.chapters.empty()) chapters.Fail("there must be at least one chapter");
    });
    return config;
}

// Chapter 1 pays exactly the start. With start 100 and step 12.5, chapter 4 gives 100 + 12.5 * 3 =
// 137.5, cut to 137.
int ChapterConfig::Reward::GetCount(int chapterNumber) const {
    return Math::TruncateToInt(start + step * static_cast<float>(chapterNumber - 1));
}

const ChapterConfig::Chapter& ChapterConfig::GetChapter(int chapterNumber) const {
    // With 20 chapters, 0 becomes 1 and 25 becomes 20, so the index below stays inside the list.
    const int nearest = std::clamp(chapterNumber, 1, GetChapterCount());
    if (nearest != chapterNumber) Log::Error(Format("Level Number is not valid: {0}", chapterNumber));
    return chapters[nearest - 1];
}
