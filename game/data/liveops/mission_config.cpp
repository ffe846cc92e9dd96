/*
 * Reads the mission groups: daily, weekly and achievement ones, and the days of the login event.
 * MissionConfig::Read fills one group and is shared by both configs; it passes the half-filled
 * group down to the task and step readers, which check themselves against its place, currency and
 * reward type. The two outer configs then add what a single group cannot know: whether its points
 * suffice for the last chest, and how the event's days fit together.
 */
#include "game/data/liveops/mission_config.h"

#include "engine/assets/catalog.h"
#include "engine/core/format.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"
#include "game/data/equipment/equipment_config.h"
#include "game/data/utils/game_utils.h"

#include <algorithm>
#include <numeric>

namespace {

const ConfigFile<DefaultMissionsConfig> DEFAULT_SOURCE("config/missions");
const ConfigFile<StartDaysMissionsConfig> START_DAYS_SOURCE("config/login-event");

// Barred as a step's reward, whether it comes from the group or from the step's own override.
// ReadChest does not apply it.
bool IsDrawnWhenGranted(ItemType type) {
    return type == ItemType::EQUIPMENT || type == ItemType::BLUEPRINT;
}

// The rules that keep a task doable and its row truthful in the group that holds it.
void CheckTaskType(const DataNode& node, MissionType type, const MissionConfig& group) {
    // The row is null for a type without data, and it is dereferenced below, so Fail must not
    // return.
    const MissionTypeData* row = FindMissionTypeData(type);
    if (!row) node.Fail("a task needs a type");
    if (type == MissionType::CHAPTER_TRY) node.Fail("CHAPTER_TRY would count the tries of every mode");
    if (!IsMissionTypeReported(type)) node.Fail(Format("nothing in the game reports {0} yet", type));
    if (row->relatedMenu == MissionTab::SHOP)
        node.Fail(Format("a {0} task would send the player to the {1} tab", type, row->relatedMenu));
    // A STAT task is refused only where the group restarts; elsewhere the level reached can be its
    // target.
    if (row->missionActionType == MissionActionType::STAT && group.restart)
        node.Fail(
            Format("{0} is a level reached, which a group that restarts would only see at its next change", type));
    const bool isDailyOrWeekly = group.place == MissionPlace::DAILY || group.place == MissionPlace::WEEKLY;
    if (type == MissionType::BATTLE_CHAPTER_CLEAR && isDailyOrWeekly)
        node.Fail("BATTLE_CHAPTER_CLEAR counts first wins only, which a daily or weekly task would soon run out of");
}

MissionConfigTaskTarget ReadTarget(const DataNode& node, const MissionConfig& group) {
    MissionConfigTaskTarget step;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("target", step.target);
        fields("xpCount", step.xpCount);
        fields("rewardCount", step.rewardCount);
        fields("overrideRewardType", step.overrideRewardType);
    });
    // The step's own type wins over the group's. In a group that rewards GEM, a step overriding
    // with COIN gives coins, and its count is then a count of coins.
    const ItemType kind = step.overrideRewardType != ItemType::NONE ? step.overrideRewardType : group.rewardType;
    if (step.xpCount < 0 || step.rewardCount < 0) node.Fail("counts cannot be negative");
    if (step.xpCount > 0 && group.xpType == ItemType::NONE) node.Fail("the group grants no points");
    if (step.rewardCount > 0 && kind == ItemType::NONE) node.Fail("a reward count needs a reward type");
    // Together with the test before it, this ties type and count: both are set or neither is. So
    // in a group with a reward type each step needs a reward count, and a step with points alone
    // fits only a group without one.
    if (kind != ItemType::NONE && step.rewardCount == 0) node.Fail(Format("the {0} reward needs a count", kind));
    if (step.xpCount == 0 && step.rewardCount == 0) node.Fail("a step must grant points or a reward");
    if (IsDrawnWhenGranted(kind)) node.Fail(Format("a step cannot reward {0}: it would not be drawn", kind));
    return step;
}

MissionConfigTask ReadTask(const DataNode& member, const MissionConfig& group) {
    MissionConfigTask task{.type = ReadKey<MissionType>(member)};
    CheckTaskType(member, task.type, group);
    // The key is built from the type's name, so a new mission type needs its text in the catalog
    // before a config can use it.
    Catalog::Require("text", "Daily/missions." + GameUtils::NameToLocalizationKey(EnumName(task.type)), member.place);

    // Targets of a quality mission are EquipmentQuality numbers and stay between GOOD and LEGEND;
    // the others are plain counts from 1. Starting `previous` one below the lowest lets a single
    // test cover both the lower bound and the climb: counts 10, 20, 20 pass, pass and fail.
    const int lowest = IsQualityMission(task.type) ? int(EquipmentQuality::GOOD) : 1;
    const int highest = IsQualityMission(task.type) ? int(EquipmentQuality::LEGEND) : INT32_MAX;
    int previous = lowest - 1;
    for (const DataNode& node : ItemsOf(member)) {
        const MissionConfigTaskTarget& step = task.targets.emplace_back(ReadTarget(node, group));
        if (step.target <= previous) node.Fail(Format("targets must rise from {0}", lowest));
        if (step.target > highest) node.Fail(Format("a target can be {0} at most", highest));
        previous = step.target;
    }
    if (task.targets.empty()) member.Fail("a task needs at least one target");
    // As targets climb from 1, a last target of 1 also means that it is the only one.
    if (task.type == MissionType::LOGIN && task.targets.back().target != 1)
        member.Fail("LOGIN counts launches, and takes only the target 1");
    return task;
}

MissionConfigChest ReadChest(const DataNode& node) {
    MissionConfigChest chest;
    MissionConfigChestEquipment& piece = chest.overrideEquipmentReward;
    Fields::ReadRecord(node, [&](Fields& fields) {
        ReadPositive(fields, "required", chest.required);
        fields("rewards", chest.rewards);
        // `enabled` tells whether the config names a piece, since the type's default alone would
        // not show it.
        piece.enabled = fields("equipmentType", piece.equipmentType);
        fields("equipmentQuality", piece.equipmentQuality);
        fields.Check(!piece.enabled || EquipmentConfig::Get().GetEquipment(piece.equipmentType),
                     "the chest's piece must be a configured one");
        // True when exactly one side is given. A piece and rewards together compare true with true
        // and fail; neither compares false with false and fails as well.
        fields.Check(piece.enabled != !chest.rewards.empty(), "a chest gives either \"rewards\" or one piece");
    });
    for (const ItemTypeCount& reward : chest.rewards)
        if (reward.type == ItemType::NONE || reward.count <= 0) node.Fail("every reward needs a type and a count");
    return chest;
}

} // namespace

const MissionConfigTask* MissionConfig::GetTask(MissionType type) const {
    const auto task = std::ranges::find(tasks, type, &MissionConfigTask::type);
    return task == tasks.end() ? nullptr : &*task;
}

// Counts each step once, as if every target were met: steps of 10, 10 and 20 points give 40.
int MissionConfig::GetTotalXp() const {
    int total = 0;
    for (const MissionConfigTask& task : tasks)
        for (const MissionConfigTaskTarget& step : task.targets) total += step.xpCount;
    return total;
}

MissionConfig MissionConfig::Read(const DataNode& node, MissionPlace place) {
    MissionConfig group{.place = place};
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("xpType", group.xpType);
        fields.Required("resourcePlace", group.resourcePlace);
        fields("rewardType", group.rewardType);
        fields.Required("id", group.id);
        ReadPositive(fields, "duration", group.duration);
        fields.Required("restart", group.restart);
        fields.Check(!IsDrawnWhenGranted(group.rewardType), "steps cannot reward pieces or blueprints");

        // The group's own fields must be read before its tasks. ReadTask tests against `xpType`,
        // `rewardType` and `restart`, and with their defaults it would judge the steps wrongly.
        const DataNode tasks = RequiredNode(fields, "tasks");
        for (const DataNode& member : MembersOf(tasks)) {
            // The group holds only the tasks read so far, so a hit is a repeat. It is tested
            // before the task is read and added, or the task would find itself.
            if (group.GetTask(ReadKey<MissionType>(member))) member.Fail("a group names each type once");
            group.tasks.push_back(ReadTask(member, group));
        }

        const DataNode chests = OptionalNode(fields, "chests");
        int previous = 0;
        for (const DataNode& entry : ItemsOf(chests)) {
            const MissionConfigChest& chest = group.chests.emplace_back(ReadChest(entry));
            // With the first chest above 0 and each above the last, the final chest has the
            // highest requirement, which RequireReachable relies on.
            if (chest.required <= previous) entry.Fail("chests must need more points one after another");
            previous = chest.required;
        }
        fields.Check(group.chests.empty() || group.xpType != ItemType::NONE, "a group without points has no chests");
    });
    return group;
}

// Its tasks must reach its last chest within a window.
static void RequireReachable(const DataNode& node, int totalXp, const MissionConfig& group) {
    // Looking at the last chest is enough, as the earlier ones need less. A total of 100 reaches a
    // chest at 100, while 90 does not. A group without chests always passes.
    if (!group.chests.empty() && totalXp < group.chests.back().required)
        node.Fail(
            Format("the tasks grant {0} points, short of the last chest's {1}", totalXp, group.chests.back().required));
}

const DefaultMissionsConfig& DefaultMissionsConfig::Get() {
    return DEFAULT_SOURCE.Get();
}

DefaultMissionsConfig DefaultMissionsConfig::Read(const DataNode& node) {
    DefaultMissionsConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        // Keeps the entry at hand so that a shortage of points is reported on the group itself.
        const auto read = [&](const char* name, MissionPlace place, MissionConfig& group) {
            const DataNode entry = RequiredNode(fields, name);
            group = MissionConfig::Read(entry, place);
            RequireReachable(entry, group.GetTotalXp(), group);
        };
        read("daily", MissionPlace::DAILY, config.daily);
        read("weekly", MissionPlace::WEEKLY, config.weekly);
        read("achievement", MissionPlace::ACHIEVEMENT, config.achievement);
    });
    return config;
}

const StartDaysMissionsConfig& StartDaysMissionsConfig::Get() {
    return START_DAYS_SOURCE.Get();
}

StartDaysMissionsConfig StartDaysMissionsConfig::Read(const DataNode& node) {
    StartDaysMissionsConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        const DataNode days = RequiredNode(fields, "days");
        for (const DataNode& entry : ItemsOf(days)) {
            const MissionConfig& day = config.days.emplace_back(MissionConfig::Read(entry, MissionPlace::START_DAYS));
            const int number = static_cast<int>(config.days.size());
            // The id must match the position, counted from 1, so days can be neither reordered nor
            // skipped.
            if (day.id != number) entry.Fail(Format("day {0} needs the id {0}", number));
            if (day.xpType != ItemType::START_DAYS_XP) entry.Fail("every day grants START_DAYS_XP");
            // The event has one row of chests, held by the first day; a chest on another day is
            // refused.
            const size_t chests = number == 1 ? CHEST_COUNT : 0;
            if (day.chests.size() != chests)
                entry.Fail(Format("day {0} needs {1} chests: the first day holds the event's", number, chests));
        }
        if (config.days.size() != DAY_COUNT) days.Fail(Format("the event has {0} days", DAY_COUNT));
        // Points are pooled over the days, so the first day's chests may ask for more than its own
        // tasks grant: two days of 60 points reach a chest at 100.
        const int totalXp = std::accumulate(config.days.begin(), config.days.end(), 0,
                                            [](int sum, const MissionConfig& day) { return sum + day.GetTotalXp(); });
        // Comes after the test of the day count, since `front` on an empty list is undefined.
        RequireReachable(days.items.front(), totalXp, config.days.front());
    });
    return config;
}
