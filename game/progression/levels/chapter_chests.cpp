/*
 * Works out chests from the configs alone and keeps no state. A chapter leads to its story, whose
 * reward minutes give one chest each, and the last minute makes the final chest. Previous and Next
 * walk across chapter borders through Get, which answers with no chest for any number out of
 * range, so callers can step past either end without checking.
 */
#include "game/progression/levels/chapter_chests.h"

#include "game/data/progression/chapter_config.h"
#include "game/data/run/story_config.h"

#include <algorithm>
#include <span>

namespace {

std::span<const int> RewardMinutes(int chapterNumber) {
    const ChapterConfig& config = ChapterConfig::Get();
    // The empty span makes Count return 0 and Get return no chest for a chapter that does not
    // exist.
    if (chapterNumber < 1 || chapterNumber > config.GetChapterCount()) return {};
    return StoryConfig::Get().GetStory(config.GetChapter(chapterNumber).storyIndex).rewardMinutes;
}

// A chest takes the entry of its number, or else the last one. The final chest also takes all that are left over.
template <class Entry>
std::span<const Entry> EntriesOf(const ChapterChest& chest, const std::vector<Entry>& entries) {
    // Needs at least one entry and a chest number from 1 up. With 5 entries, chest 2 takes the
    // second, chest 7 the fifth, and a final chest 3 takes the third, fourth and fifth.
    const auto rest = std::span(entries).subspan(std::min<size_t>(chest.chestNumber, entries.size()) - 1);
    return chest.isFinal ? rest : rest.first(1);
}

// Equipment and blueprints are built by hand because MakeItem has no parameter for their category
// or quality.
ItemPtr ToItem(const ChapterConfig::OverrideReward& reward) {
    if (reward.type == ItemType::EQUIPMENT)
        return std::make_shared<EquipmentItem>(reward.count, reward.equipmentQuality, reward.equipmentCategory, false);
    if (reward.type == ItemType::BLUEPRINT)
        return std::make_shared<BlueprintItem>(reward.equipmentCategory, reward.count);
    return MakeItem(reward.type, reward.count);
}

} // namespace

int ChapterChests::Count(int chapterNumber) {
    return static_cast<int>(RewardMinutes(chapterNumber).size());
}

ChapterChest ChapterChests::Get(int chapterNumber, int chestNumber) {
    const std::span<const int> minutes = RewardMinutes(chapterNumber);
    if (chestNumber < 1 || chestNumber > std::ssize(minutes)) return {};
    return {chapterNumber, chestNumber, minutes[chestNumber - 1], chestNumber == std::ssize(minutes)};
}

ChapterChest ChapterChests::Last(int chapterNumber) {
    return Get(chapterNumber, Count(chapterNumber));
}

ChapterChest ChapterChests::Previous(const ChapterChest& chest) {
    // Before the first chest of chapter 1 comes the last one of chapter 0, which has no minutes,
    // so the walk ends in no chest.
    return chest.chestNumber == 1 ? Last(chest.chapterNumber - 1) : Get(chest.chapterNumber, chest.chestNumber - 1);
}

ChapterChest ChapterChests::Next(const ChapterChest& chest) {
    return chest.isFinal ? Get(chest.chapterNumber + 1, 1) : Get(chest.chapterNumber, chest.chestNumber + 1);
}

ItemList ChapterChests::Rewards(const ChapterChest& chest) {
    if (chest.chapterNumber == 0) return {};

    const ChapterConfig& config = ChapterConfig::Get();
    const auto& ownChests = config.GetChapter(chest.chapterNumber).chapterChests;
    ItemList items;
    // A chapter's own chests replace the shared ones altogether. Shared rewards take their count
    // from the chapter number, own rewards state it outright.
    if (ownChests.empty()) {
        for (const auto& entry : EntriesOf(chest, config.chapterChests))
            for (const auto& reward : entry.rewards)
                items.push_back(MakeItem(reward.type, reward.GetCount(chest.chapterNumber)));
    } else {
        for (const auto& entry : EntriesOf(chest, ownChests))
            for (const auto& reward : entry.rewards) items.push_back(ToItem(reward));
    }
    return items;
}
