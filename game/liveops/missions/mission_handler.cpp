#include "game/liveops/missions/mission_handler.h"

#include "engine/core/strings.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/mission_events.h"
#include "game/data/time/game_date_time.h"
#include "game/data/ui/equipment_ui_item.h"
#include "game/data/utils/game_utils.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/game_level_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float RESET_POLL_INTERVAL = 1; // real seconds

// The rank by which rows are sorted, highest first.
constexpr MissionStatus STATUS_ORDER[] = {MissionStatus::CLAIMED, MissionStatus::ON_GOING, MissionStatus::COMPLETED};

int RankOf(MissionStatus status) {
    return static_cast<int>(std::ranges::find(STATUS_ORDER, status) - std::begin(STATUS_ORDER));
}

TimeSpan Days(std::int64_t days) {
    return TimeSpan{days * TimeSpan::TICKS_PER_DAY};
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

MissionHandler::MissionHandler(const MissionConfig& config, Component& owner)
    : config(config), owner(owner),
      saveFileName(Format("missions-{0}-{1}.bin", Strings::ToLower(EnumName(config.place)), config.id)) {
    for (MissionType type : EnumValues<MissionType>())
        if (type != MissionType::NONE && !FindMissionTypeData(type))
            VDebug::LogError("Mission type config data not found for ", EnumName(type));
    // Never from the backup, whether the file reads damaged, is empty or cannot be read: an older state would pay its
    // claims again. Nor from a file whose window cannot be trusted: its end would pay what it seems to have reached.
    // Such a group starts anew.
    Load();
    EventManager::AddListener<Events::GameState::UiPreInit>(&owner, [this] { OnUiPreInit(); });
    EventManager::AddListener<Events::Game::MissionTaskDone>(
        &owner, [this](const Events::Game::MissionTaskDone& report) { OnTaskDone(report.type, report.value); });
    EventManager::AddListener<Events::Game::MissionStatReached>(
        &owner, [this](const Events::Game::MissionStatReached& report) { OnStatReached(report.type, report.value); });
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(&owner, [this] { Load(); });
    EventManager::AddListener<Events::Game::CheatSkip>(&owner, [this] { OnCheatSkip(); });
}

// ---- Windows

MissionHandler::MissionSave MissionHandler::InitMissionGroup(DateTime oldEnd) const {
    // Single precision, as the grid has always been computed: a quotient that comes out whole just after a boundary
    // leaves the group ended, and the next check moves it on.
    const auto elapsed = static_cast<float>((GameDateTime::UtcNow() - oldEnd).TotalDays());
    const auto periods = static_cast<int>(std::ceil(elapsed / static_cast<float>(config.duration)));
    MissionSave fresh{.endDate = oldEnd + Days(std::int64_t{config.duration * periods})};
    for (const MissionConfigTask& task : config.tasks) fresh.tasks.push_back({.type = task.type});
    fresh.claimedChests.assign(config.chests.size(), false);
    return fresh;
}

bool MissionHandler::HasEnded() const {
    return GameDateTime::UtcNow() >= save.endDate;
}

DateTime MissionHandler::GetStartDateTime() const {
    return save.endDate - Days(config.duration);
}

void MissionHandler::TimerReset() {
    if (GameDateTime::UtcNow() < save.endDate) return;
    for (const MissionConfigTask& task : config.tasks)
        while (OnMissionClicked(task.type, true)) {
        }
    for (size_t index = 0; index < config.chests.size(); ++index)
        while (OnChestClicked(static_cast<int>(index), true)) {
        }
    if (config.restart)
        save = InitMissionGroup(save.endDate);
    else
        poll.Stop();
    SaveAndCall();
}

Routine MissionHandler::ResetPoll() {
    for (;;) {
        co_await RealSeconds(RESET_POLL_INTERVAL);
        TimerReset();
    }
}

void MissionHandler::OnUiPreInit() {
    if (!isPollStarted) {
        TimerReset();
        OnTaskDone(MissionType::LOGIN, 1);
        if (!HasEnded()) {
            poll = owner.StartRoutine(ResetPoll());
            isPollStarted = true;
        }
    }
    OnStatReached(MissionType::CHAPTER_TRY, GameLevelManager::GetTotalLevelTries());
}

// The poll would see the end a real second later, which the progress simulation, played within one frame, never
// reaches. A skip stands for the player's return after that time, in a new run of the app, so a new window counts the
// login as a launch would.
void MissionHandler::OnCheatSkip() {
    if (!HasEnded()) return;
    TimerReset();
    OnTaskDone(MissionType::LOGIN, 1);
}

// ---- Progress

MissionHandler::MissionSaveTask* MissionHandler::FindTask(MissionType type) {
    const auto task = std::ranges::find(save.tasks, type, &MissionSaveTask::type);
    return task == save.tasks.end() ? nullptr : &*task;
}

const MissionHandler::MissionSaveTask* MissionHandler::FindTask(MissionType type) const {
    return const_cast<MissionHandler*>(this)->FindTask(type);
}

void MissionHandler::OnTaskDone(MissionType type, int value) {
    try {
        if (HasEnded()) return;
        const MissionTypeData* row = FindMissionTypeData(type);
        if (!row) throw std::out_of_range("No mission row for " + EnumName(type));
        if (row->missionActionType != MissionActionType::TASK)
            VDebug::LogError("MissionActionType is not compatible for ", EnumName(type));
        if (value <= 0) return;
        // A count stops at the top of its range.
        if (MissionSaveTask* task = FindTask(type))
            task->obtained = static_cast<int>(
                std::min<std::int64_t>(std::int64_t{task->obtained} + value, std::numeric_limits<int>::max()));
        Save();
    } catch (const std::exception& error) {
        VDebug::LogError(Format("MissionManager.OnTaskDone({0}, {1})", type, value), ": ", error.what());
    }
}

void MissionHandler::OnStatReached(MissionType type, int value) {
    try {
        if (HasEnded()) return;
        const MissionTypeData* row = FindMissionTypeData(type);
        if (!row) throw std::out_of_range("No mission row for " + EnumName(type));
        if (row->missionActionType != MissionActionType::STAT)
            VDebug::LogError("MissionActionType is not compatible for ", EnumName(type));
        if (MissionSaveTask* task = FindTask(type)) {
            if (task->obtained >= value) return;
            task->obtained = value;
        }
        Save();
    } catch (const std::exception& error) {
        VDebug::LogError(Format("MissionManager.OnStatReached({0}, {1})", type, value), ": ", error.what());
    }
}

// ---- Claims

bool MissionHandler::IsTaskClaimable(const MissionConfigTask& task) const {
    const MissionSaveTask* saved = FindTask(task.type);
    if (!saved || saved->claimedNum >= std::ssize(task.targets)) return false;
    return saved->obtained >= task.targets[saved->claimedNum].target;
}

bool MissionHandler::IsChestClaimable(size_t index) const {
    return !save.claimedChests[index] && save.xp >= config.chests[index].required;
}

ItemList MissionHandler::GetTargetRewards(const MissionConfigTaskTarget& step) const {
    ItemList rewards;
    if (config.xpType != ItemType::NONE) rewards.push_back(MakeItem(config.xpType, step.xpCount));
    const ItemType kind = GetRewardType(step.overrideRewardType, config.rewardType);
    if (kind != ItemType::NONE)
        rewards.push_back(GameUtils::GetReward(kind, step.rewardCount, true, true, EquipmentQuality::NORMAL));
    return rewards;
}

ItemList MissionHandler::GetChestRewards(const MissionConfigChest& chest, bool forDisplay) const {
    const MissionConfigChestEquipment& piece = chest.overrideEquipmentReward;
    if (piece.enabled) return {std::make_shared<EquipmentItem>(piece.equipmentQuality, piece.equipmentType)};
    ItemList rewards;
    for (const ItemTypeCount& reward : chest.rewards)
        rewards.push_back(GameUtils::GetReward(reward, true, !forDisplay, EquipmentQuality::NORMAL));
    return rewards;
}

void MissionHandler::Grant(const ItemList& items, bool quiet) const {
    InventoryManager::Give(items, config.resourcePlace, quiet);
}

bool MissionHandler::OnMissionClicked(MissionType type, bool quiet) {
    const MissionConfigTask* task = config.GetTask(type);
    MissionSaveTask* saved = FindTask(type);
    if (!task || !saved || !IsTaskClaimable(*task)) return false;
    const MissionConfigTaskTarget& step = task->targets[saved->claimedNum];
    ++saved->claimedNum;
    Grant(GetTargetRewards(step), quiet);
    SaveAndCall();
    return true;
}

bool MissionHandler::OnChestClicked(int index, bool quiet) {
    if (index < 0 || index >= std::ssize(config.chests) || !IsChestClaimable(index)) return false;
    save.claimedChests[index] = true;
    Grant(InventoryManager::ProcessItems(GetChestRewards(config.chests[index], false)), quiet);
    SaveAndCall();
    return true;
}

void MissionHandler::AddXp(int amount) {
    save.xp += amount;
    // Points that reach a group after its end, from the other groups' own ends, pay its chests as the end did.
    if (HasEnded())
        for (size_t index = 0; index < config.chests.size(); ++index)
            while (OnChestClicked(static_cast<int>(index), true)) {
            }
    SaveAndCall();
}

int MissionHandler::GetObtained(MissionType type) const {
    const MissionSaveTask* task = FindTask(type);
    return task ? task->obtained : 0;
}

bool MissionHandler::IsAnyClaimPossible() const {
    for (size_t index = 0; index < config.chests.size(); ++index)
        if (IsChestClaimable(index)) return true;
    return std::ranges::any_of(config.tasks, [this](const MissionConfigTask& task) { return IsTaskClaimable(task); });
}

void MissionHandler::CheatClaim() {
    for (const MissionConfigTask& task : config.tasks)
        while (OnMissionClicked(task.type, true)) {
        }
    for (size_t index = 0; index < config.chests.size(); ++index) OnChestClicked(static_cast<int>(index), true);
    SaveAndCall();
}

// ---- Screen records

std::string MissionHandler::GetMissionDescription(MissionType type, const std::string& raw, int target) {
    const std::string value =
        IsQualityMission(type) ? EquipmentUiItem::GetQualityName(EquipmentQuality(target), 0) : std::to_string(target);
    const std::string key = "missions." + GameUtils::NameToLocalizationKey(EnumName(type));
    const std::string fallback = ReplaceAll(raw, "...", value);
    if (target == 0) return LocalizationUtils::GetLocalizedString("Daily", key, fallback);
    return LocalizationUtils::GetLocalizedString("Daily", key, fallback, Named("target", value));
}

MissionUiData MissionHandler::GetMissionUiData() {
    MissionUiData data{.hasEnded = HasEnded(),
                       .place = config.place,
                       .id = config.id,
                       .start = GetStartDateTime(),
                       .end = GetEndDateTime()};
    for (const MissionConfigTask& task : config.tasks) {
        const MissionSaveTask& saved = *FindTask(task.type);
        const bool isLadderClaimed = saved.claimedNum >= std::ssize(task.targets);
        const MissionConfigTaskTarget& step = isLadderClaimed ? task.targets.back() : task.targets[saved.claimedNum];
        const MissionTypeData& row = *FindMissionTypeData(task.type);
        MissionTaskItemUiData& item = data.tasks.items.emplace_back();
        item.type = task.type;
        item.status = isLadderClaimed                 ? MissionStatus::CLAIMED
                      : saved.obtained >= step.target ? MissionStatus::COMPLETED
                                                      : MissionStatus::ON_GOING;
        if (IsQualityMission(task.type)) {
            item.required = 1;
            item.obtained = saved.obtained >= step.target ? 1 : 0;
        } else {
            item.required = step.target;
            item.obtained = std::min(saved.obtained, step.target);
        }
        item.xp = MakeItem(config.xpType, step.xpCount);
        const ItemType kind = GetRewardType(step.overrideRewardType, config.rewardType);
        item.reward = GameUtils::GetReward(kind, step.rewardCount, true, false, EquipmentQuality::NORMAL);
        item.description = GetMissionDescription(task.type, row.description, step.target);
        item.relatedMenu = row.relatedMenu;
        item.onClicked = [this, type = task.type] { OnMissionClicked(type, false); };
    }
    // Rows of one status keep the order in which they are configured.
    std::ranges::stable_sort(data.tasks.items, std::greater{},
                             [](const MissionTaskItemUiData& item) { return RankOf(item.status); });

    data.chests = {.type = config.xpType, .obtained = save.xp};
    for (size_t index = 0; index < config.chests.size(); ++index) {
        const MissionConfigChest& chest = config.chests[index];
        data.chests.items.push_back({
            .rewards = GetChestRewards(chest, true),
            .required = chest.required,
            .status = save.claimedChests[index]   ? MissionStatus::CLAIMED
                      : save.xp >= chest.required ? MissionStatus::COMPLETED
                                                  : MissionStatus::ON_GOING,
            .onClicked = [this, index] { OnChestClicked(static_cast<int>(index), false); },
            .overrideEquipmentData = chest.overrideEquipmentReward,
        });
    }
    const auto isCompleted = [](const auto& item) { return item.status == MissionStatus::COMPLETED; };
    data.isAnyClaimPossible =
        std::ranges::any_of(data.tasks.items, isCompleted) || std::ranges::any_of(data.chests.items, isCompleted);
    return data;
}

// ---- The file

namespace {

constexpr auto DescribeTask = [](SaveFields& fields, auto& task) {
    fields.Field(task.type);
    fields.Field(task.obtained);
    fields.Field(task.claimedNum);
};

constexpr auto DescribeGroup = [](SaveFields& fields, auto& group) {
    fields.Field(group.endDate);
    fields.List(group.tasks, 3 * GameSave::INT_SIZE, DescribeTask);
    fields.Field(group.claimedChests);
    fields.Field(group.xp);
};

constexpr int LEAST_GROUP_SIZE = GameSave::LONG_SIZE + 3 * GameSave::INT_SIZE;

struct LegacyGroup {
    MissionPlace place = MissionPlace::DAILY;
    MissionHandler::MissionSave save;
};

// The groups once shared one file, in which they were told apart by place alone.
constexpr auto DescribeLegacyFile = [](SaveFields& fields, auto& groups) {
    fields.List(groups, GameSave::INT_SIZE + LEAST_GROUP_SIZE, [](SaveFields& fields, auto& group) {
        fields.Field(group.place);
        fields.Nested(group.save, DescribeGroup);
    });
};

// What a damaged file may hold: a count of steps below 0, or a type twice, of which the later holds.
void Repair(MissionHandler::MissionSave& save) {
    std::vector<MissionHandler::MissionSaveTask> tasks;
    for (MissionHandler::MissionSaveTask task : save.tasks) {
        task.claimedNum = std::max(task.claimedNum, 0);
        const auto same = std::ranges::find(tasks, task.type, &MissionHandler::MissionSaveTask::type);
        if (same == tasks.end())
            tasks.push_back(task);
        else
            *same = task;
    }
    save.tasks = std::move(tasks);
}

// Whether the window that a file holds may be played on and paid at its end. The file keeps no check of its own, so
// only what no play writes gives damage away: a file that reads short, an end before any device clock's first day (an
// end that cannot be read keeps the empty save's, in year 1), or a counter or points below 0 or at the top of their
// range (a count stops there, which no player reaches).
bool IsTrustworthy(const SaveFile::Found& found, const MissionHandler::MissionSave& save) {
    if (found.fromBackup || found.damaged || save.endDate.Ticks() <= DateTime::UNIX_EPOCH_TICKS) return false;
    const auto isPlausible = [](int count) { return count >= 0 && count < std::numeric_limits<int>::max(); };
    return isPlausible(save.xp) &&
           std::ranges::all_of(save.tasks, [&](const auto& task) { return isPlausible(task.obtained); });
}

} // namespace

MissionHandler::MissionSave MissionHandler::EmptySave() {
    return {.endDate = DateTime(0, DateTime::Kind::UTC)};
}

void MissionHandler::Load() {
    MissionSave loaded = EmptySave();
    const std::optional<SaveFile::Found> found = GetSaveFile().Load(loaded, DescribeGroup);
    if (found && IsTrustworthy(*found, loaded)) {
        save = std::move(loaded);
        hasSave = true;
    } else if (!found) {
        // Only a group that has never written its own file takes its state from the older one: a damaged file of
        // its own is newer than anything the older file holds.
        Adopt();
    }
    Repair(save);
    InitMissionGroups();
}

void MissionHandler::Adopt() {
    std::vector<LegacyGroup> groups;
    constexpr SaveFile LEGACY_FILE{LEGACY_SAVE_FILE_NAME, LEGACY_SAVE_FILE_VERSION};
    if (!LEGACY_FILE.Load(groups, DescribeLegacyFile)) return;
    const auto group = std::ranges::find(groups, config.place, &LegacyGroup::place);
    if (group == groups.end()) return;
    save = group->save;
    hasSave = true;
}

void MissionHandler::InitMissionGroups() {
    if (!hasSave) {
        save = InitMissionGroup(GameDateTime::UtcNow() - TimeSpan::FromSeconds(1));
        hasSave = true;
    }
    for (const MissionConfigTask& task : config.tasks)
        if (!FindTask(task.type)) save.tasks.push_back({.type = task.type});
    save.claimedChests.resize(config.chests.size(), false);
    Save();
}

void MissionHandler::Save() const {
    GetSaveFile().Save(save, DescribeGroup);
}

void MissionHandler::SaveAndCall() const {
    Save();
    EventManager::Call(Events::Game::MissionChanged(config.place, config.id));
}
