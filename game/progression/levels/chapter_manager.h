// The campaign: the selected chapter, each chapter's state, record time and tries, and the chests that surviving earns.
// As a GameLevelManager it answers for the selected chapter. Chapters are numbered from 1.
#pragma once

#include "engine/core/ordered_map.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/events/game_state_events.h"
#include "game/data/progression/level_states.h"
#include "game/data/ui/chapter_ui_data.h"
#include "game/progression/levels/game_level_manager.h"

#include <optional>

class ChapterManager final : public GameLevelManager, public Singleton<ChapterManager> {
public:
    using ChapterState = ::ChapterState;

    static constexpr const char* CHAPTER_CHEST_UNLOCKABLE_NAME = "Chapter Chest";
    static constexpr const char* SAVE_FILE_NAME = "level.bin";
    static constexpr int SAVE_FILE_VERSION = 3;

    int GetStoryIndex() override;
    int GetStoryVariationIndex() override;
    float GetEnemyAttackStart() override;
    float GetEnemyHealthStart() override;
    float GetEnemyAttackEnd() override;
    float GetEnemyHealthEnd() override;
    ItemList GetRewards(bool victory, const RunTally& tally) override;
    int GetRequiredEnergy() override;
    int GetTries() override;
    int GetTotalTries() override;
    std::string GetTitle(int level, int subLevel) override;
    EnvironmentType GetEnvironmentType() override;

    // The same for any chapter.
    static int GetChapterStoryIndex(int number);
    static int GetChapterStoryVariationIndex(int number);
    static float GetChapterEnemyAttackStart(int number);
    static float GetChapterEnemyHealthStart(int number);
    static float GetChapterEnemyAttackEnd(int number);
    static float GetChapterEnemyHealthEnd(int number);
    static EnvironmentType GetChapterEnvironmentType(int number);
    // With `cheat`, the bosses killed are the share `progress` of the timeline's. The tally is the run's.
    static ItemList GetRewardsInternal(int number, bool victory, bool cheat, float progress,
                                       const RunTally& tally = {});

    static std::string GetChapterName(int number);
    static int GetChapterCount();
    static int GetClampedChapterNumber(int number);
    // The selected chapter. Selecting does not ask whether it is locked.
    int GetChapterNumber() const { return save.chapterNumber; }
    void SetChapterNumber(int number);

    // How many chapters are in that state or a later one.
    int GetChapterCountPassedFrom(ChapterState state) const;
    int GetUnlockedChapterCount() const { return GetChapterCountPassedFrom(ChapterState::UNLOCKED); }
    int GetCompletedChapterCount() const { return GetChapterCountPassedFrom(ChapterState::COMPLETED); }
    int GetChapterTries(int number) { return GetChapter(number).tries; }
    int GetChapterSurvivedSeconds(int number);
    int GetCurrentChapterSurvivedSeconds() { return GetChapterSurvivedSeconds(save.chapterNumber); }

    // Nothing, with an error, for a number that is no chapter's.
    std::optional<ChapterUiData> GetChapterUiData(int number);
    ChapterUiData GetCurrentChapterUiData() { return BuildUiData(save.chapterNumber); }

    // In the record, a chest of chapter 0 is an empty place.
    ChapterChestUiData GetChapterChestUiData();
    bool IsAnyUnclaimedChapterChestAvailable() { return IsClaimable(GetNextChestToClaim()); }
    // Ignored unless the chest can be claimed. `quiet` grants its rewards without the reward screen.
    void ClaimPressed(int number, int chestNumber, bool quiet);

    // Counts and pays a run of the selected chapter that got as far as `progress`; 1 wins it.
    void CheatTry(float progress);
    static void GrantCheatRewards(int number, float progress);
    void CheatClaim();

private:
    struct Chapter {
        float survivedSeconds = 0; // the record
        ChapterState state = ChapterState::LOCKED;
        int claimedChests = 0;
        int tries = 0;
    };

    struct ChaptersSave {
        int chapterNumber = 1;
        OrderedMap<int, Chapter> chapters;
        int lastChapterUnlockShown = 1; // how many chapters were unlocked when the pop-up was last shown
    };

    void Start() override;
    void Init();
    void AddFunnels();
    // Makes and saves a locked record if there is none. The reference lasts until the next one is made.
    Chapter& GetChapter(int number);
    ChapterUiData BuildUiData(int number);

    void OnGamePreInit(const Events::GameState::GamePreInit& run);
    void OnChapterInit(bool resumed);
    void OnChapterWin();
    void OnChapterFail(float timer);
    void QueueUnlockPopUp();

    ChapterChest GetNextChestToClaim();
    bool IsClaimable(const ChapterChest& chest);

    void Load();
    void CompletePassedChapters();
    bool Repair();
    void Save() const;

    bool isChapter = false; // the present run is a chapter's
    int playedChapter = 1;  // by the present run, or the last one
    float runClock = 0;     // seconds on the present run's clock when it last passed a whole one
    ChaptersSave save;
};
