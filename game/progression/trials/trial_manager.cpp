/*
 * Keeps an ordered list of trial records, three for each completed chapter, and runs trials on top
 * of the chapters' own figures. A record's position determines its chapter and difficulty, so
 * records are only appended in order or rebuilt in place. The start of a run sets the level and
 * difficulty that the getters, the stat factors and the win handler then use. Winning opens the
 * next difficulty and makes the reward claimable; claiming pays it once. Chapters must be loaded
 * first, since their completed count decides how many records are due.
 */
#include "game/progression/trials/trial_manager.h"

#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/progression_events.h"
#include "game/data/progression/chapter_config.h"
#include "game/data/stats/stat_manager.h"
#include "game/data/ui/account_screens.h"
#include "game/data/utils/game_utils.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"

REGISTER_COMPONENT(TrialManager);

namespace {

bool IsWon(const TrialUiData& record) {
    // This relies on the enum's order, as do the std::max calls on play states: any state declared
    // after COMPLETE also counts as won.
    return record.playState >= TrialPlayState::COMPLETE;
}

void SetFactor(NamedEnum auto parameter, float factor) {
    StatManager::Get(parameter, ModifierType::TRIAL)->Set(ParameterType::FACTOR, GameUtils::GetStatFactor(factor));
}

constexpr SaveFile TRIALS_FILE{TrialManager::SAVE_FILE_NAME, TrialManager::SAVE_FILE_VERSION};

// Three trials to a chapter won, in order.
constexpr auto DescribeTrials = [](SaveFields& fields, auto& file) {
    // When saving, this is the number of whole chapters in the list; when loading, the list is
    // empty and the file's number replaces it.
    int chapters = static_cast<int>(file.trials.size()) / TrialManager::DIFFICULTY_COUNT;
    fields.Field(chapters);
    // The clamp bounds how many records a damaged file can ask for. Four chapters give 12 records.
    const int count = std::clamp(chapters, 0, ChapterManager::GetChapterCount()) * TrialManager::DIFFICULTY_COUNT;
    // Only progress and identity are stored. Icon, title, factors and the claim callback are put
    // back by Repair.
    fields.Repeated(file.trials, count, [](SaveFields& entry, auto& trial) {
        entry.Field(trial.level);
        entry.Field(trial.trial.difficulty);
        entry.Field(trial.playState);
        entry.Field(trial.tries, /*since*/ 1);
    });
};

} // namespace

void TrialManager::Start() {
    // Init reads the completed chapter count, which is right only once the chapters are loaded.
    ResourceManager::AddToLoadingQueue(this, &TrialManager::Init, After<ChapterManager>());
    EventManager::AddListener<Events::Core::Init>(this, &TrialManager::InitializeTrialUiDatas);
    EventManager::AddListener<Events::GameState::GamePreInit>(this, &TrialManager::OnGamePreInit);
    EventManager::AddListener<Events::GameState::GameInit>(this, [this] {
        if (isTrial) ApplyFactors();
    });
    EventManager::AddListener<Events::Progression::Win>(this, [this] {
        if (isTrial) OnTrialWin();
    });
    // The chapters hear of a cloud copy after this, so missing records wait for the restart that follows it.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &TrialManager::Load);
}

void TrialManager::Init() {
    // The first completed chapter already brings three records, but the feature itself opens at
    // two.
    UnlockManager::AddUnlockable(
        UNLOCKABLE_NAME, [] { return ChapterManager::Instance().GetCompletedChapterCount() > 1; },
        "Canvas/MainMenu/BottomBar/Buttons/TrialsButton/Contents/IconParent/Icon");
    TRIALS_FILE.LoadWhole([this] { Load(); });
    // This follows the load because Load begins by emptying the list.
    InitializeTrialUiDatas();
}

void TrialManager::InitializeTrialUiDatas() {
    // Two completed chapters make six records due. A list that is already long enough is left
    // alone, without a save or an event.
    const int due = ChapterManager::Instance().GetCompletedChapterCount() * DIFFICULTY_COUNT;
    if (std::ssize(save.trials) >= due) return;
    while (std::ssize(save.trials) < due) save.trials.push_back(NextRecord());
    SaveAndCall();
}

TrialUiData TrialManager::NextRecord() {
    // Position 4 gives level 4 / 3 + 1 = 2 and difficulty 4 % 3 + 1 = 2. As the position is the
    // list's size, each record must be appended before the next is asked for.
    const auto position = static_cast<int>(save.trials.size());
    const int level = position / DIFFICULTY_COUNT + 1;
    const auto difficulty = static_cast<Difficulty>(position % DIFFICULTY_COUNT + 1);
    // A chapter's first difficulty is open at once; the others need the record before them won.
    // The list may be empty only when the difficulty is EASY, since back() is then not evaluated.
    const bool open = difficulty == Difficulty::EASY || IsWon(save.trials.back());
    // The claim callback captures level and difficulty, not a pointer to the record, because the
    // list can reallocate as it grows.
    return {
        .level = level,
        .playState = open ? PlayState::UNLOCK : PlayState::LOCK,
        .icon = ChapterConfig::Get().GetChapter(level).icon,
        .title = ChapterManager::GetChapterName(level),
        .trial = TrialConfig::Get().GetTrial(difficulty),
        .claimPressed = [this, level, difficulty] { ClaimPressed(level, difficulty, false); },
    };
}

const TrialUiData* TrialManager::GetTrialUiData(int level, Difficulty difficulty) const {
    const auto record = std::ranges::find_if(
        save.trials, [&](const TrialUiData& each) { return each.level == level && each.Difficulty() == difficulty; });
    // The pointer leads into the list, so appending records can invalidate it.
    return record == save.trials.end() ? nullptr : &*record;
}

TrialUiData* TrialManager::Find(int level, Difficulty difficulty) {
    return const_cast<TrialUiData*>(GetTrialUiData(level, difficulty));
}

int TrialManager::GetStoryIndex() {
    // The getters pass the run's own level, so the chapter selected in ChapterManager has no
    // influence on a trial.
    return ChapterManager::GetChapterStoryIndex(runLevel);
}

int TrialManager::GetStoryVariationIndex() {
    return ChapterManager::GetChapterStoryVariationIndex(runLevel);
}

float TrialManager::GetEnemyAttackStart() {
    return ChapterManager::GetChapterEnemyAttackStart(runLevel);
}

float TrialManager::GetEnemyHealthStart() {
    return ChapterManager::GetChapterEnemyHealthStart(runLevel);
}

float TrialManager::GetEnemyAttackEnd() {
    return ChapterManager::GetChapterEnemyAttackEnd(runLevel);
}

float TrialManager::GetEnemyHealthEnd() {
    return ChapterManager::GetChapterEnemyHealthEnd(runLevel);
}

ItemList TrialManager::GetRewards(bool victory, const RunTally& tally) {
    // The difficulty is not passed on, so it does not alter this payout; the gems come separately,
    // through ClaimPressed.
    return ChapterManager::GetRewardsInternal(runLevel, victory, false, 0, tally);
}

int TrialManager::GetRequiredEnergy() {
    return TrialConfig::Get().requiredEnergy;
}

int TrialManager::GetTries() {
    const TrialUiData* record = Find(runLevel, runDifficulty);
    return record ? record->tries : 0;
}

int TrialManager::GetTotalTries() {
    int total = 0;
    for (const TrialUiData& record : save.trials) total += record.tries;
    return total;
}

std::string TrialManager::GetTitle(int level, int subLevel) {
    return LocalizationUtils::GetLocalizedString("Levels", "challenge-title",
                                                 Format("Challenge {0}-{1}", level, subLevel), Named("level", level),
                                                 Named("sublevel", subLevel));
}

EnvironmentType TrialManager::GetEnvironmentType() {
    return ChapterManager::GetChapterEnvironmentType(runLevel);
}

void TrialManager::OnGamePreInit(const Events::GameState::GamePreInit& run) {
    const GameLevel level = run.level;
    isTrial = level.mode == GameMode::TRIAL;
    if (isTrial) OnTrialInit(level.level, level.subLevel, run.resumed);

    // OnTrialInit must have set runDifficulty by now. This is evaluated for runs of every mode, so
    // a run that is no trial turns the darkness off again.
    const bool dark = isTrial && TrialConfig::Get().GetTrial(runDifficulty).eternalDarkness;
    AccountScreens::Get().SetRunDark(dark);
}

void TrialManager::OnTrialInit(int level, int subLevel, bool resumed) {
    // Level and difficulty are set even for a resumed run or one without a record, because the
    // getters need them.
    runLevel = level;
    runDifficulty = static_cast<Difficulty>(subLevel);
    TrialUiData* record = Find(runLevel, runDifficulty);
    // A resumed run was counted when it first started.
    if (!record || resumed) return;
    ++record->tries;
    Save();
}

void TrialManager::ApplyFactors() const {
    const TrialConfig::Trial trial = TrialConfig::Get().GetTrial(runDifficulty);
    SetFactor(GameParameter::XP_SPAWNED, trial.itemSpawnFactor);
    SetFactor(GameParameter::COLLECTIBLE_SPAWNED, trial.itemSpawnFactor);
    SetFactor(BaseEnemyParameter::ENEMY_MAX_HEALTH, trial.enemyHPFactor);
    SetFactor(BaseEnemyParameter::BOSS_MAX_HEALTH, trial.bossHPFactor);
    SetFactor(BaseEnemyParameter::ENEMY_ATTACK, trial.enemyAttackFactor);
    SetFactor(BaseEnemyParameter::BOSS_ATTACK, trial.enemyAttackFactor);
    SetFactor(BaseEnemyParameter::ENEMY_SPEED, trial.enemySpeedFactor);
    SetFactor(BaseEnemyParameter::BOSS_SPEED, trial.enemySpeedFactor);
}

void TrialManager::OnTrialWin() {
    TrialUiData* record = Find(runLevel, runDifficulty);
    // Winning again must not turn a claimed record back to COMPLETE, or its gems could be claimed
    // twice.
    if (!record || IsWon(*record)) return;
    record->playState = PlayState::COMPLETE;
    // Past the hardest difficulty Find returns null. The max keeps a harder trial that is already
    // further along from falling back to UNLOCK.
    if (TrialUiData* harder = Find(runLevel, static_cast<Difficulty>(static_cast<int>(runDifficulty) + 1)))
        harder->playState = std::max(harder->playState, PlayState::UNLOCK);
    SaveAndCall();
}

bool TrialManager::IsAnyUnclaimedRewardAvailable() const {
    return std::ranges::count(save.trials, PlayState::COMPLETE, &TrialUiData::playState) > 0;
}

void TrialManager::ClaimPressed(int level, Difficulty difficulty, bool quiet) {
    TrialUiData* record = Find(level, difficulty);
    // A missing record is treated as locked, so it is refused with the same error.
    const PlayState state = record ? record->playState : PlayState::LOCK;
    if (state != PlayState::COMPLETE)
        return Log::Error(Format("You can not claim the reward for this trial.\n Trial state: {0}", state));

    // The state changes before the gems are given, so a second claim made meanwhile is refused.
    record->playState = PlayState::CLAIMED;
    InventoryManager::Give({InventoryManager::GetItem(ItemType::GEM, record->RewardedGem())}, Place::TRIAL, quiet);
    SaveAndCall();
}

std::pair<int, int> TrialManager::CheatGetFirstUnlockedTrial() {
    // Chapters completed since the last check get their records first, so that their trials can be
    // found too.
    InitializeTrialUiDatas();
    const auto record = std::ranges::find(save.trials, PlayState::UNLOCK, &TrialUiData::playState);
    if (record == save.trials.end()) return {0, 0};
    return {record->level, static_cast<int>(record->Difficulty())};
}

void TrialManager::CheatTry(int level, int subLevel, float progress) {
    // When a saved run exists, the try is taken as its continuation and is not counted again.
    OnTrialInit(level, subLevel, MessageManager::AskBool(GameUtils::RUN_SAVED_QUERY));
    // Only exactly 1 wins; 0.99 still pays by progress but leaves the record unwon.
    if (progress == 1) OnTrialWin();
    ChapterManager::GrantCheatRewards(level, progress);
    EventManager::Call<Events::Game::TrialChanged>();
}

void TrialManager::CheatClaim() {
    // ClaimPressed changes records in place and adds none, so the loop's references hold.
    for (const TrialUiData& record : save.trials)
        if (record.playState == PlayState::COMPLETE) ClaimPressed(record.level, record.Difficulty(), true);
}

void TrialManager::Load() {
    save = {};
    // When nothing can be loaded, an empty list is written; InitializeTrialUiDatas adds the due
    // records later.
    if (!TRIALS_FILE.Load(save, DescribeTrials)) return Save();
    Repair();
}

// A stored record that does not belong in its place is rebuilt there. Chapters after the last sound record are dropped.
void TrialManager::Repair() {
    // The list is emptied first because NextRecord works from its size and last entry, which must
    // be those of the rebuilt part.
    std::vector<TrialUiData> stored = std::exchange(save.trials, {});
    int soundChapters = 0;
    bool repaired = false;
    for (TrialUiData& trial : stored) {
        TrialUiData record = NextRecord();
        if (trial.level == record.level && trial.Difficulty() == record.Difficulty() && IsDeclared(trial.playState)) {
            // One that stayed locked behind a won trial could never be opened.
            trial.playState = std::max(record.playState, trial.playState);
            // The exchange yields the old count, so the file is rewritten only if clamping changed
            // one.
            const int tries = std::exchange(trial.tries, std::clamp(trial.tries, 0, MOST_STORED_TRIES));
            repaired |= trial.tries != tries;
            trial.icon = std::move(record.icon);
            trial.title = std::move(record.title);
            trial.trial = std::move(record.trial);
            trial.claimPressed = std::move(record.claimPressed);
            record = std::move(trial);
            soundChapters = record.level;
        }
        save.trials.push_back(std::move(record));
    }
    // If the fifth of nine records is the last sound one, soundChapters is 2 and six records stay,
    // the sixth rebuilt.
    save.trials.resize(soundChapters * DIFFICULTY_COUNT);
    if (repaired) Save();
}

void TrialManager::Save() const {
    TRIALS_FILE.Save(save, DescribeTrials);
}

void TrialManager::SaveAndCall() const {
    Save();
    EventManager::Call<Events::Game::TrialChanged>();
}
