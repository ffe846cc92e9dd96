/*
 * Keeps each chapter's state, tries, best time and claimed chests, and answers the questions of
 * the run and the menus from that save and the configs. A run enters through GamePreInit, which
 * notes its mode and chapter; Win or Fail then updates the selected chapter, and a first win opens
 * the next one and selects it. Chests are claimed strictly in order, lowest open chapter first,
 * and the final one moves the chapter from COMPLETED to CLAIMED. Changes are made in the shared
 * save object, and Save must follow them.
 */
#include "game/progression/levels/chapter_manager.h"

#include "engine/core/strings.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/game_save.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/funnels/query.h"
#include "game/data/enemies/difficulty_config.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/mission_reports.h"
#include "game/data/events/progression_events.h"
#include "game/data/events/run_events.h"
#include "game/data/progression/chapter_config.h"
#include "game/data/run/story_config.h"
#include "game/data/ui/account_screens.h"
#include "game/data/utils/game_utils.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_chests.h"
#include "game/progression/unlock_manager.h"
#include "game/services/game_remote_config_manager.h"

#include <cmath>

REGISTER_COMPONENT(ChapterManager);

namespace {

constexpr int POP_UP_PRIORITY = 5000;
constexpr int CHESTS_UNLOCK_SECONDS = 300;

// Hands the number back so that the check can sit inside another call. The upper end is not
// checked here: use IsChapter for that.
int Positive(int number) {
    VDebug::Assert(number > 0, "Chapter number must be greater than zero");
    return number;
}

bool IsChapter(int number) {
    // A number is a chapter if clamping leaves it alone: with 10 chapters, 11 becomes 10 and 0
    // becomes 1, so neither is one.
    return number == ChapterManager::GetClampedChapterNumber(number);
}

bool CheckIsChapter(int number) {
    if (!IsChapter(number)) VDebug::LogError(Format("Chapter Number is not valid: {0}", number));
    return IsChapter(number);
}

const ChapterConfig::Chapter& ConfigOf(int number) {
    return ChapterConfig::Get().GetChapter(Positive(number));
}

float TotalTimeOf(int number) {
    return StoryConfig::Get().GetStory(ConfigOf(number).storyIndex).GetTotalTime();
}

const ProgressDifficulty& Progress() {
    return GameRemoteConfigManager::Instance().GetProgressDifficulty(DifficultyConfig::Get().progress);
}

std::string TextOf(int number, std::string_view suffix, std::string_view fallback) {
    // The key is the config name in lower case plus the suffix, so renaming a chapter in the
    // config also changes its text keys. A name of "Mars" would look up "mars.title".
    return LocalizationUtils::GetLocalizedString("Levels", Strings::ToLower(ConfigOf(number).name).append(suffix),
                                                 fallback);
}

// The chests that follow one another from `chest` in one direction, the nearest first.
std::vector<ChapterChest> Neighbours(ChapterChest chest, ChapterChest (*step)(const ChapterChest&)) {
    std::vector<ChapterChest> chests(ChapterConfig::Get().chapterChestOffset);
    // Both the slot and the walking chest take the new step, so the next turn goes on from there.
    // Past the end the step keeps giving no chest, which leaves the list at its full length.
    for (ChapterChest& neighbour : chests) neighbour = chest = step(chest);
    return chests;
}

} // namespace

void ChapterManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &ChapterManager::Init, After<class StoryManager>());
    EventManager::AddListener<Events::GameState::GamePreInit>(this, &ChapterManager::OnGamePreInit);
    // Win and Fail also come from other modes. Without the test of isChapter they would change the
    // selected chapter's progress.
    EventManager::AddListener<Events::Progression::Win>(this, [this] {
        if (isChapter) OnChapterWin();
    });
    EventManager::AddListener<Events::Progression::Fail>(this, [this] {
        // The clock is cut to the story's time, so a run that goes on past it cannot record more
        // than the chapter lasts.
        if (isChapter) OnChapterFail(std::min(runClock, GetStoryTime(GameMode::CHAPTER)));
    });
    // Remembers the latest time, because the Fail listener takes none from its event.
    EventManager::AddListener<Events::Game::TimerChanged>(
        this, [this](const Events::Game::TimerChanged& timer) { runClock = timer.now; });
    EventManager::AddListener<Events::GameState::UiInit>(this, &ChapterManager::QueueUnlockPopUp);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &ChapterManager::Load);
}

void ChapterManager::Init() {
    const auto hasEarnedChests = [this] {
        // Strictly more than the limit: 300 whole seconds in chapter 1 are not enough, 301 are. A
        // completed chapter unlocks the chests whatever the time.
        return GetCompletedChapterCount() > 0 || GetChapterSurvivedSeconds(1) > CHESTS_UNLOCK_SECONDS;
    };
    UnlockManager::AddUnlockable(CHAPTER_CHEST_UNLOCKABLE_NAME, hasEarnedChests,
                                 "Canvas/MainMenu/Menus/BattleMenu/MiddleButtons/ChapterChestButton/Icon");
    GameSave::LoadWhole(SAVE_FILE_NAME, [this] { Load(); });
    AddFunnels();
}

void ChapterManager::AddFunnels() {
    // Winning chapter 1 opens chapter 2, so a count of 1 means that chapter 1 has not been won.
    const QueryState notWon{"not-won-chapter-1", [this] { return GetUnlockedChapterCount() == 1; }};
    // More than 4 tries means from the fifth on, counted over all chapters.
    Query::Add("not-won-ch-1-after-5-tries", {{"5-tries", [this] { return GetTotalTries() > 4; }}, notWon});
    Query::Add("not-won-ch-1-after-10-tries", {{"10-tries", [this] { return GetTotalTries() > 9; }}, notWon});
    // The next chest comes from the lowest chapter that has some left, so chapter 1 there means
    // that its chests are not all claimed.
    Query::Add("not-collected-ch-chest-before-ch-2",
               {{"start-ch-2", [this] { return GetChapterTries(2) > 0; }},
                {"3-ch-chests-not-collected", [this] { return GetNextChestToClaim().chapterNumber == 1; }},
                {"no-ch-chest-collected", [this] { return GetChapter(1).claimedChests == 0; }}});
}

int ChapterManager::GetStoryIndex() {
    return GetChapterStoryIndex(save.chapterNumber);
}

int ChapterManager::GetStoryVariationIndex() {
    return GetChapterStoryVariationIndex(save.chapterNumber);
}

float ChapterManager::GetEnemyAttackStart() {
    return GetChapterEnemyAttackStart(save.chapterNumber);
}

float ChapterManager::GetEnemyHealthStart() {
    return GetChapterEnemyHealthStart(save.chapterNumber);
}

float ChapterManager::GetEnemyAttackEnd() {
    return GetChapterEnemyAttackEnd(save.chapterNumber);
}

float ChapterManager::GetEnemyHealthEnd() {
    return GetChapterEnemyHealthEnd(save.chapterNumber);
}

// The chapter that was played: a first win has selected the next one by the time the victory pays.
ItemList ChapterManager::GetRewards(bool victory, const RunTally& tally) {
    // The progress of 0 has no effect, as it is read for cheats alone.
    return GetRewardsInternal(playedChapter, victory, false, 0, tally);
}

int ChapterManager::GetRequiredEnergy() {
    return ChapterConfig::Get().requiredEnergy;
}

int ChapterManager::GetTries() {
    return GetChapterTries(save.chapterNumber);
}

int ChapterManager::GetTotalTries() {
    int total = 0;
    for (const auto& [number, chapter] : save.chapters) total += chapter.tries;
    return total;
}

// The text may name the planet too, as the home screen does.
std::string ChapterManager::GetTitle(int level, int /*subLevel*/) {
    // The name is fetched for real chapters only, since the config lookup does not check the upper
    // end. Other levels get an empty name.
    return LocalizationUtils::GetLocalizedString("Levels", "chapter-title", Format("Chapter {0}", level),
                                                 Named("chapter", level),
                                                 Named("name", IsChapter(level) ? GetChapterName(level) : ""));
}

EnvironmentType ChapterManager::GetEnvironmentType() {
    return GetChapterEnvironmentType(save.chapterNumber);
}

int ChapterManager::GetChapterStoryIndex(int number) {
    return ConfigOf(number).storyIndex;
}

int ChapterManager::GetChapterStoryVariationIndex(int number) {
    return ConfigOf(number).variationIndex;
}

float ChapterManager::GetChapterEnemyAttackStart(int number) {
    return Progress().GetEnemyAttackStart(Positive(number));
}

float ChapterManager::GetChapterEnemyHealthStart(int number) {
    return Progress().GetEnemyHealthStart(Positive(number));
}

float ChapterManager::GetChapterEnemyAttackEnd(int number) {
    return Progress().GetEnemyAttackEnd(Positive(number));
}

float ChapterManager::GetChapterEnemyHealthEnd(int number) {
    return Progress().GetEnemyHealthEnd(Positive(number));
}

EnvironmentType ChapterManager::GetChapterEnvironmentType(int number) {
    return ConfigOf(number).environmentType;
}

ItemList ChapterManager::GetRewardsInternal(int number, bool victory, bool cheat, float progress,
                                            const RunTally& tally) {
    ItemList rewards;
    const auto add = [&](ItemType type, int count) {
        // Rows that come to nothing are left out, so the reward screen gets no item with a count
        // of 0.
        if (count != 0) rewards.push_back(InventoryManager::GetItem(type, count));
    };

    const int bosses =
        StoryConfig::Get().GetStory(GetChapterStoryIndex(number)).GetBossesCount(GetChapterStoryVariationIndex(number));
    add(ItemType::COIN, tally.coins);
    // A real run pays one blueprint for each boss killed. A cheat has no kills to count and takes
    // the share of the story's bosses that its progress covers: 3 bosses at 0.5 give 1.5, cut to
    // 1.
    add(ItemType::BLUEPRINT, cheat ? Math::TruncateToInt(static_cast<float>(bosses) * progress) : tally.bossesKilled);
    // A lost run pays half, rounded down: a row of 15 gives 7, and a row of 1 gives 0 and is
    // dropped.
    for (const ChapterConfig::Reward& row : ChapterConfig::Get().rewards)
        add(row.type, row.GetCount(number) / (victory ? 1 : 2));
    // Drawn here, before anyone shows or grants the list, so that the screen and the account get
    // the same pieces.
    return InventoryManager::ProcessItems(rewards);
}

std::string ChapterManager::GetChapterName(int number) {
    return TextOf(number, ".title", ConfigOf(number).name);
}

int ChapterManager::GetChapterCount() {
    return ChapterConfig::Get().GetChapterCount();
}

int ChapterManager::GetClampedChapterNumber(int number) {
    return std::clamp(number, 1, GetChapterCount());
}

void ChapterManager::SetChapterNumber(int number) {
    // This checks that the chapter exists, not that it is open. A number out of range is logged
    // and leaves the selection as it was.
    if (!CheckIsChapter(number)) return;
    save.chapterNumber = number;
    Save();
    EventManager::Call<Events::Game::ChapterChanged>();
}

int ChapterManager::GetChapterCountPassedFrom(ChapterState state) const {
    // Comparing with >= relies on the order in which the states are declared. Chapters that are
    // CLAIMED, COMPLETED and UNLOCKED count as 2 from COMPLETED and 3 from UNLOCKED.
    return static_cast<int>(
        std::ranges::count_if(save.chapters, [&](const auto& entry) { return entry.second.state >= state; }));
}

int ChapterManager::GetChapterSurvivedSeconds(int number) {
    return Math::TruncateToInt(GetChapter(number).survivedSeconds);
}

// A chapter asked for the first time is added and saved, so even a plain read can write the file.
// Test numbers that may lie past the last chapter with IsChapter first, or they get an entry too,
// and do not ask for a missing chapter while looping over save.chapters. The result refers into
// the save: changes made through it last only after Save.
ChapterManager::Chapter& ChapterManager::GetChapter(int number) {
    if (!save.chapters.Contains(Positive(number))) {
        save.chapters[number] = {};
        Save();
    }
    return save.chapters.At(number);
}

std::optional<ChapterUiData> ChapterManager::GetChapterUiData(int number) {
    if (!CheckIsChapter(number)) return std::nullopt;
    return BuildUiData(number);
}

// Expects a valid chapter number. Callers with a number from outside go through GetChapterUiData.
ChapterUiData ChapterManager::BuildUiData(int number) {
    const ChapterConfig::Chapter& config = ConfigOf(number);
    return {
        .number = number,
        .name = GetChapterName(number),
        .description = TextOf(number, ".description", config.description),
        .icon = config.icon,
        .planet = config.planet,
        .totalTime = TotalTimeOf(number),
        .survivedTime = GetChapterSurvivedSeconds(number),
        .isLocked = GetChapter(number).state == ChapterState::LOCKED,
    };
}

void ChapterManager::OnGamePreInit(const Events::GameState::GamePreInit& run) {
    // Set for every mode, so that a chapter run's flag does not carry over into the next run of
    // another kind.
    isChapter = run.level.mode == GameMode::CHAPTER;
    playedChapter = run.level.level;
    if (isChapter) OnChapterInit(run.resumed);
}

void ChapterManager::OnChapterInit(bool resumed) {
    // A resumed run was counted when it began, so it adds no try. The mission reports below are
    // sent either way.
    if (!resumed) {
        ++GetChapter(save.chapterNumber).tries;
        Save();
    }
    ReportTaskDone(MissionType::BATTLE_CHAPTER_PLAY);
    ReportStatReached(MissionType::CHAPTER_TRY, GetTotalTries());
}

void ChapterManager::OnChapterWin() {
    // Only the first win may set the state. Turning a CLAIMED chapter back to COMPLETED would make
    // GetNextChestToClaim lower its claimed count by one and offer the final chest again.
    if (GetChapter(save.chapterNumber).state == ChapterState::UNLOCKED) {
        ReportTaskDone(MissionType::BATTLE_CHAPTER_CLEAR);
        Chapter& won = GetChapter(save.chapterNumber);
        won.state = ChapterState::COMPLETED;
        won.survivedSeconds = TotalTimeOf(save.chapterNumber);
        // Reported after the state is set, so that the count includes this win.
        ReportStatReached(MissionType::CHAPTER_CLEAR, GetCompletedChapterCount());
    }
    // Tested apart from the first win: if a chapter is added after the last one was completed,
    // winning that one again opens it. IsChapter has to come first, or the last chapter's win
    // would create an entry for a chapter that does not exist. When the next chapter is already
    // open, the selection stays.
    if (const int next = save.chapterNumber + 1; IsChapter(next) && GetChapter(next).state == ChapterState::LOCKED) {
        GetChapter(next).state = ChapterState::UNLOCKED;
        save.chapterNumber = next;
    }
    Save();
}

void ChapterManager::OnChapterFail(float timer) {
    float& record = GetChapter(save.chapterNumber).survivedSeconds;
    // Keeps the best time in whole seconds: 312.8 is stored as 312, and an earlier 400 stays 400.
    // Failing a chapter already won cannot lower its full time.
    record = std::max(record, std::trunc(timer));
    Save();
}

void ChapterManager::QueueUnlockPopUp() {
    const int unlocked = GetUnlockedChapterCount();
    // Chapters open in order, so the number of open ones is also the number of the newest. If
    // several opened since the last pop-up, the newest alone is shown.
    if (save.lastChapterUnlockShown >= unlocked) return;
    AccountScreens::Get().QueuePopUp(
        {.popUp = PopUp::CHAPTER_UNLOCK, .data = BuildUiData(unlocked), .priority = POP_UP_PRIORITY, .shown = [this] {
             // Noted when the pop-up is shown, not when it is queued, so one that never appeared
             // is queued again at a later UiInit.
             save.lastChapterUnlockShown = GetUnlockedChapterCount();
             Save();
         }});
}

ChapterChest ChapterManager::GetNextChestToClaim() {
    // Chapter numbers start at 1, so 0 can stand for none found. LOCKED chapters have no chests to
    // give yet and CLAIMED ones have none left.
    int lowest = 0;
    for (const auto& [number, chapter] : save.chapters) {
        const bool hasChestsLeft = chapter.state == ChapterState::UNLOCKED || chapter.state == ChapterState::COMPLETED;
        if (hasChestsLeft && (lowest == 0 || number < lowest)) lowest = number;
    }
    if (lowest == 0) return {};

    // The timeline may have had more chests when these were claimed.
    int& claimed = GetChapter(lowest).claimedChests;
    // With 5 claimed and 4 chests left in the timeline, the count drops to 3 and chest 4, the
    // final one, is next. Without this the chapter would have no next chest, never become CLAIMED
    // and hold up the chapters after it.
    if (claimed >= ChapterChests::Count(lowest)) {
        claimed = ChapterChests::Count(lowest) - 1;
        Save();
    }
    return ChapterChests::Get(lowest, claimed + 1);
}

bool ChapterManager::IsClaimable(const ChapterChest& chest) {
    // Has to come before GetChapter, which asserts a number above 0.
    if (chest.chapterNumber == 0) return false;
    const Chapter& chapter = GetChapter(chest.chapterNumber);
    // Only the chapter's next chest: a screen's old snapshot must not pay twice.
    if (chest.chestNumber != chapter.claimedChests + 1) return false;
    if (chapter.state == ChapterState::COMPLETED) return true;
    // The final chest needs a win, however long the run lasted. Others open by time: a chest at
    // minute 5 needs more than 301 seconds, and as records hold whole seconds, 302 is the first
    // that counts.
    return !chest.isFinal && chapter.survivedSeconds > static_cast<float>(chest.minute * 60 + 1);
}

ChapterChestUiData ChapterManager::GetChapterChestUiData() {
    const ChapterChest chest = GetNextChestToClaim();
    const bool allClaimed = chest.chapterNumber == 0;
    // With everything claimed, the current chest is no chest: the walk back then starts at the
    // campaign's last chest, while the next chests, the rewards and the claim come out empty. The
    // button keeps the chest's numbers, and ClaimPressed checks them afresh, so a second press on
    // old data does nothing.
    ChapterChestUiData data{
        .previousChests =
            Neighbours(allClaimed ? ChapterChests::Last(GetChapterCount()) : chest, ChapterChests::Previous),
        .currentChest = chest,
        .nextChests = Neighbours(chest, ChapterChests::Next),
        .rewards = ChapterChests::Rewards(chest),
        .claimPossible = IsClaimable(chest),
        .claimPressed = [this, chest] { ClaimPressed(chest.chapterNumber, chest.chestNumber, false); },
    };
    // The walk back gives the nearest first. Turned round, the list runs in campaign order: 3, 2,
    // 1 before chest 4 becomes 1, 2, 3.
    std::ranges::reverse(data.previousChests);
    return data;
}

void ChapterManager::ClaimPressed(int number, int chestNumber, bool quiet) {
    // Looked up again from the numbers. Those that match no chest give chapter 0, which
    // IsClaimable refuses.
    const ChapterChest chest = ChapterChests::Get(number, chestNumber);
    if (!IsClaimable(chest)) return;

    // Counted before the rewards are given, so that whatever the opening screen or the event below
    // sets off already sees this chest as claimed.
    ++GetChapter(number).claimedChests;
    // This takes the chapter out of GetNextChestToClaim, which then moves on to the next open one.
    if (chest.isFinal) GetChapter(number).state = ChapterState::CLAIMED;
    InventoryManager::Give(InventoryManager::ProcessItems(ChapterChests::Rewards(chest)), Place::CHAPTER_CHEST, quiet);
    EventManager::Call<Events::Game::ChapterChestChanged>();
    Save();
    Journey::Send("ChapterChest");
}

// Plays a chapter without a run: progress is the share of its time survived, and exactly 1 is a
// win. With 600 seconds in all, 0.5 records 300.
void ChapterManager::CheatTry(float progress) {
    const bool victory = progress == 1;
    // Kept because a win may select the next chapter, while the rewards belong to the one played.
    const int played = save.chapterNumber;
    // A yes to this query is passed on as a resumed run, so no further try is counted.
    OnChapterInit(MessageManager::AskBool(GameUtils::RUN_SAVED_QUERY));
    if (victory)
        OnChapterWin();
    else
        OnChapterFail(TotalTimeOf(save.chapterNumber) * progress);
    GrantCheatRewards(played, progress);
    EventManager::Call<Events::Game::ChapterChanged>();
}

void ChapterManager::GrantCheatRewards(int number, float progress) {
    const bool victory = progress == 1;
    // The coins are those that the last run gathered.
    const RunTally tally{.coins = MessageManager::AskInt(GameUtils::RUN_COINS_QUERY, 0)};
    // Granted directly, with the counters updated at once, as no reward screen opens to do it
    // later.
    InventoryManager::AddItems(GetRewardsInternal(number, victory, true, progress, tally),
                               victory ? Place::GAME_WIN_REWARD : Place::GAME_LOSE_REWARD, true);
}

void ChapterManager::CheatClaim() {
    if (!UnlockManager::IsUnlocked(CHAPTER_CHEST_UNLOCKABLE_NAME)) return;
    // Each claim raises the claimed count, so the next chest moves on until one is not earned yet
    // or none is left. Claiming quietly keeps a reward screen from opening for every chest.
    for (ChapterChest chest = GetNextChestToClaim(); IsClaimable(chest); chest = GetNextChestToClaim())
        ClaimPressed(chest.chapterNumber, chest.chestNumber, true);
}
