// ChapterManager's save file, in all its versions.
#include "framework/core/save/game_save.h"
#include "game/progression/levels/chapter_manager.h"

#include <cmath>

namespace {

int RecordSize(int version) {
    if (version == 0) return 2 * GameSave::INT_SIZE + GameSave::BOOL_SIZE;
    return (version == 1 ? 3 : 4) * GameSave::INT_SIZE + GameSave::FLOAT_SIZE;
}

} // namespace

void ChapterManager::Load() {
    chapters.Clear();
    if (!GameSave::Exists(SAVE_FILE_NAME)) {
        chapterNumber = lastChapterUnlockShown = 1;
        Repair();
        return Save();
    }

    GameSave save = GameSave::ForReading(SAVE_FILE_NAME);
    const int version = save.GetVersion();
    chapterNumber = GetClampedChapterNumber(save.ReadInt(1));
    for (int left = save.ReadCount(RecordSize(version)); left > 0; --left) ReadChapter(save);
    if (version == 0) CompletePassedChapters();

    const bool repaired = Repair();
    const int unlocked = GetUnlockedChapterCount();
    lastChapterUnlockShown = version >= 3 ? std::clamp(save.ReadInt(1), 1, unlocked) : unlocked;
    if (repaired || version == 0) Save();
}

void ChapterManager::ReadChapter(GameSave& save) {
    const int number = save.ReadInt(0);
    Chapter chapter;
    if (save.GetVersion() == 0) {
        chapter.survivedSeconds = static_cast<float>(save.ReadInt(0));
        chapter.state = save.ReadBool(false) ? ChapterState::LOCKED : ChapterState::UNLOCKED;
    } else {
        chapter.survivedSeconds = save.ReadFloat(0);
        chapter.state = save.ReadEnum(ChapterState::LOCKED);
        chapter.claimedChests = save.ReadInt(0);
        if (save.GetVersion() != 1) chapter.tries = save.ReadInt(0);
    }

    // Asking about a chapter beyond the last leaves a locked record, which does no harm.
    const bool fitsCampaign = number > 0 && (number <= GetChapterCount() || chapter.state == ChapterState::LOCKED);
    if (fitsCampaign && IsDeclared(chapter.state) && !chapters.Contains(number)) chapters[number] = chapter;
}

// Version 0 knew only locked and unlocked: whatever lies below the highest unlocked chapter has been won.
void ChapterManager::CompletePassedChapters() {
    int highest = 0;
    for (const auto& [number, chapter] : chapters)
        if (chapter.state == ChapterState::UNLOCKED) highest = std::max(highest, number);
    for (auto& [number, chapter] : chapters)
        if (chapter.state == ChapterState::UNLOCKED && number < highest) chapter.state = ChapterState::COMPLETED;
}

// True when it changed anything.
bool ChapterManager::Repair() {
    bool changed = false;
    const auto set = [&](auto& field, auto value) { changed |= std::exchange(field, value) != value; };

    set(chapters[1].state, std::max(chapters[1].state, ChapterState::UNLOCKED));
    for (auto& [number, chapter] : chapters) {
        if (!std::isfinite(chapter.survivedSeconds) || chapter.survivedSeconds < 0) set(chapter.survivedSeconds, 0.0f);
        set(chapter.claimedChests, std::max(chapter.claimedChests, 0));
        set(chapter.tries, std::clamp(chapter.tries, 0, MOST_STORED_TRIES));
    }
    return changed;
}

void ChapterManager::Save() const {
    GameSave save = GameSave::ForWriting(SAVE_FILE_VERSION);
    save.WriteInt(chapterNumber);
    save.WriteList(chapters, [&](const auto& entry) {
        const auto& [number, chapter] = entry;
        save.WriteInt(number);
        save.WriteFloat(chapter.survivedSeconds);
        save.WriteEnum(chapter.state);
        save.WriteInt(chapter.claimedChests);
        save.WriteInt(chapter.tries);
    });
    save.WriteInt(lastChapterUnlockShown);
    save.Save(SAVE_FILE_NAME);
}
