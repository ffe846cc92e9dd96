// ChapterManager's save file, in all its versions.
#include "framework/core/save/save_file.h"
#include "game/progression/levels/chapter_manager.h"

#include <cmath>

namespace {

constexpr SaveFile CHAPTERS_FILE{ChapterManager::SAVE_FILE_NAME, ChapterManager::SAVE_FILE_VERSION};

int RecordSize(int version) {
    if (version == 0) return 2 * GameSave::INT_SIZE + GameSave::BOOL_SIZE;
    return (version == 1 ? 3 : 4) * GameSave::INT_SIZE + GameSave::FLOAT_SIZE;
}

constexpr auto DescribeChapter = [](SaveFields& fields, auto& numberAndChapter) {
    auto& [number, chapter] = numberAndChapter;
    fields.Field(number);
    // Version 0 counted whole seconds, and knew only locked (true) and unlocked (false).
    fields.Former<int>(chapter.survivedSeconds, /*until*/ 1);
    fields.Former<bool>(chapter.state, /*until*/ 1,
                        [](bool locked) { return locked ? ChapterState::LOCKED : ChapterState::UNLOCKED; });
    fields.Field(chapter.survivedSeconds, /*since*/ 1);
    fields.Field(chapter.state, /*since*/ 1);
    fields.Field(chapter.claimedChests, /*since*/ 1);
    fields.Field(chapter.tries, /*since*/ 2);
};

// Of a number that comes again, the first record that fits holds. Asking about a chapter beyond the last leaves a
// locked record, which does no harm.
constexpr auto FitsCampaign = [](int number, const auto& chapter) {
    return number > 0 && (number <= ChapterManager::GetChapterCount() || chapter.state == ChapterState::LOCKED) &&
           IsDeclared(chapter.state);
};

constexpr auto DescribeChapters = [](SaveFields& fields, auto& save) {
    fields.Field(save.chapterNumber);
    fields.List(save.chapters, RecordSize(fields.GetVersion()), DescribeChapter, FitsCampaign);
    fields.Field(save.lastChapterUnlockShown, /*since*/ 3);
};

} // namespace

void ChapterManager::Load() {
    save = {};
    const std::optional<SaveFile::Found> found = CHAPTERS_FILE.Load(save, DescribeChapters);
    if (!found) {
        Repair();
        return Save();
    }

    save.chapterNumber = GetClampedChapterNumber(save.chapterNumber);
    if (found->version == 0) CompletePassedChapters();

    const bool repaired = Repair();
    const int unlocked = GetUnlockedChapterCount();
    save.lastChapterUnlockShown = found->version >= 3 ? std::clamp(save.lastChapterUnlockShown, 1, unlocked) : unlocked;
    if (repaired || found->version == 0) Save();
}

// Version 0 knew only locked and unlocked: whatever lies below the highest unlocked chapter has been won.
void ChapterManager::CompletePassedChapters() {
    int highest = 0;
    for (const auto& [number, chapter] : save.chapters)
        if (chapter.state == ChapterState::UNLOCKED) highest = std::max(highest, number);
    for (auto& [number, chapter] : save.chapters)
        if (chapter.state == ChapterState::UNLOCKED && number < highest) chapter.state = ChapterState::COMPLETED;
}

// True when it changed anything.
bool ChapterManager::Repair() {
    bool changed = false;
    const auto set = [&](auto& field, auto value) { changed |= std::exchange(field, value) != value; };

    set(save.chapters[1].state, std::max(save.chapters[1].state, ChapterState::UNLOCKED));
    for (auto& [number, chapter] : save.chapters) {
        if (!std::isfinite(chapter.survivedSeconds) || chapter.survivedSeconds < 0) set(chapter.survivedSeconds, 0.0f);
        set(chapter.claimedChests, std::max(chapter.claimedChests, 0));
        set(chapter.tries, std::clamp(chapter.tries, 0, MOST_STORED_TRIES));
    }
    return changed;
}

void ChapterManager::Save() const {
    CHAPTERS_FILE.Save(save, DescribeChapters);
}
