/*
 * Builds the pass config from a data tree and answers lookups by date, number and kind of pass.
 * Read works from the top down: it hands each node to a helper that fills one part of the result
 * and fails on the node at fault, so the message points at the entry to correct. The lookups lean
 * on what Read has checked. Seasons never overlap, so at most one matches a date, and each kind of
 * pass is present, so GetPass finds its entry. The pointers they return lead into the config's own
 * containers and hold only while those stay unchanged.
 */
#include "game/data/liveops/battle_pass_config.h"

#include "engine/core/strings.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_lookup.h"
#include "game/data/config/config_reading.h"
#include "game/data/time/game_date_time.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {

const ConfigFile<BattlePassConfig> SOURCE("config/battle-pass");

// Written once for stages and extra rewards, which have the same three members. The result points
// into `entry` and lives no longer than it. The switch has no default, so a number outside the
// enum, such as 3 cast to the type, drops through to null.
template <class Entry>
const ItemTypeCount* TrackReward(const Entry& entry, BattlePassType type) {
    switch (type) {
    case BattlePassType::FREE: return &entry.free;
    case BattlePassType::BASIC: return &entry.basic;
    case BattlePassType::PREMIUM: return &entry.premium;
    }
    return nullptr;
}

// The screens draw no equipment or blueprint in a pass cell, and a reward of nothing would be claimed for nothing.
void ReadTrackReward(Fields& fields, std::string_view name, ItemTypeCount& reward) {
    const DataNode node = RequiredNode(fields, name);
    ReadValue(node, reward);
    if (reward.type == ItemType::NONE || reward.type == ItemType::EQUIPMENT || reward.type == ItemType::BLUEPRINT)
        node.Fail(Format("a pass cannot give {0}", reward.type));
    if (reward.count <= 0) node.Fail("a pass reward needs a positive count");
}

// Takes any record with `free`, `basic` and `premium`, so a stage and an extra reward obey the
// same rules. All three tracks must be written; there is no way to leave one without a reward.
void ReadTracks(Fields& fields, auto& entry) {
    ReadTrackReward(fields, "free", entry.free);
    ReadTrackReward(fields, "basic", entry.basic);
    ReadTrackReward(fields, "premium", entry.premium);
}

// Pass XP must climb from stage to stage, from above 0, or a stage would be reached with the one before it.
std::vector<BattlePassConfig::SeasonStage> ReadStages(const DataNode& list) {
    std::vector<BattlePassConfig::SeasonStage> stages;
    for (const DataNode& entry : ItemsOf(list)) {
        BattlePassConfig::SeasonStage& stage = stages.emplace_back();
        Fields::ReadRecord(entry, [&](Fields& fields) {
            fields.Required("requiredBattlePassXp", stage.requiredBattlePassXp);
            // The stage being read is already in the vector, so the one before it sits at size -
            // 2. With 100, 250, 250 the first is compared with 0 and passes, the second with 100
            // and passes, and the third with 250 and fails.
            const int least = stages.size() > 1 ? stages[stages.size() - 2].requiredBattlePassXp : 0;
            fields.Check(stage.requiredBattlePassXp > least,
                         "\"requiredBattlePassXp\" must rise from stage to stage, from above 0");
            ReadTracks(fields, stage);
        });
    }
    if (stages.empty()) list.Fail("a season needs at least one stage");
    return stages;
}

// A `maxAttempts` of 0 is accepted and makes a season whose extra reward cannot be claimed. The XP
// step must be above 0, since it is the distance from one claim to the next.
BattlePassConfig::SeasonExtraReward ReadExtraReward(const DataNode& node) {
    BattlePassConfig::SeasonExtraReward reward;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("maxAttempts", reward.maxAttempts);
        fields.Check(reward.maxAttempts >= 0, "\"maxAttempts\" cannot be negative");
        fields("description", reward.description);
        ReadPositive(fields, "requiredBattlePassXp", reward.requiredBattlePassXp);
        ReadTracks(fields, reward);
    });
    return reward;
}

// Exactly "yyyy-MM-dd", a day of the calendar, at midnight UTC.
DateTime ReadDate(const DataNode& node) {
    const std::string text = ReadAs<std::string>(node);
    // The length is tested first, so the fixed indexes below stay inside the text, and the digit
    // tests keep std::stoi from throwing or from taking a sign or a space.
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                        std::ranges::all_of(std::string_view(text).substr(0, 4), ::isdigit) && std::isdigit(text[5]) &&
                        std::isdigit(text[6]) && std::isdigit(text[8]) && std::isdigit(text[9]);
    if (shaped) {
        const int year = std::stoi(text.substr(0, 4)), month = std::stoi(text.substr(5, 2));
        const int day = std::stoi(text.substr(8, 2));
        if (year >= 1 && month >= 1 && month <= 12 && day >= 1 && day <= 31) {
            // Counting on from the first of the month finds days that the month lacks, leap years
            // included. "2023-02-29" becomes February 1 plus 28 days, which is March 1; month 3 is
            // not 2, so the text is refused.
            const DateTime date(year, month, 1, 0, 0, 0, DateTime::Kind::UTC);
            const DateTime dated = date.AddDays(day - 1);
            if (dated.Month() == month) return dated;
        }
    }
    // Nothing is returned after this call, so Fail must not come back to the caller. Other helpers
    // here rely on the same.
    node.Fail(Format("\"{0}\" is not a date written yyyy-MM-dd", text));
}

// A season may name a shared list of stages, or an extra reward, in place of writing it out.
template <class Shared>
const DataNode& Resolve(const DataNode& node, const std::map<std::string, Shared>& shared, std::string_view kind) {
    // A plain value is taken as the name of a shared entry, and a node of another kind as the
    // content itself. The result refers to `node` or into `shared`, so a temporary `node` must be
    // used up within the same expression, as ReadSeason does.
    if (node.kind != DataNode::Kind::VALUE) return node;
    const auto found = shared.find(node.text);
    if (found == shared.end()) node.Fail(Format("no {0} \"{1}\"", kind, node.text));
    return found->second;
}

// Copies the nodes without reading them; their content is checked when a season that names them is
// read. If a key came twice, emplace would keep the first.
std::map<std::string, DataNode> ReadShared(const DataNode& table) {
    std::map<std::string, DataNode> shared;
    for (const DataNode& member : MembersOf(table)) shared.emplace(member.key, member);
    return shared;
}

void ReadSeason(Fields& fields, BattlePassConfig::Season& season, const std::map<std::string, DataNode>& stageLists,
                const std::map<std::string, DataNode>& extraRewards) {
    ReadPositive(fields, "number", season.number);
    fields.Required("name", season.name);
    fields("description", season.description);
    season.background = ReadIcon(RequiredNode(fields, "background"));
    season.buttonBackground = ReadIcon(RequiredNode(fields, "buttonBackground"));
    // The nodes are kept because they serve three times: for the parsed date, for the text as
    // written, and as the place to report an end that is not after the start. Equal dates fail
    // too, as the end day is exclusive and the season would have no length.
    const DataNode start = RequiredNode(fields, "startDateString");
    const DataNode end = RequiredNode(fields, "endDateString");
    season.startDate = ReadDate(start);
    season.endDate = ReadDate(end);
    season.startDateString = start.text;
    season.endDateString = end.text;
    if (season.endDate <= season.startDate) end.Fail("a season must end after it starts");
    season.stages = ReadStages(Resolve(RequiredNode(fields, "stages"), stageLists, "list of stages"));
    season.extraReward = ReadExtraReward(Resolve(RequiredNode(fields, "extraReward"), extraRewards, "extra reward"));
}

// Each kind of pass once: the screens and the rank order need all three.
template <class Value>
void RequireEachOnce(const DataNode& node, const std::vector<Value>& values, auto kindOf, std::string_view what) {
    // `kindOf` is the projection that gets the type out of a value: a member pointer for passes,
    // identity for the plain order. Counting finds both gaps and repeats: FREE, BASIC, BASIC fails
    // because BASIC is counted twice.
    for (const BattlePassType type : EnumValues<BattlePassType>())
        if (std::ranges::count(values, type, kindOf) != 1) node.Fail(Format("{0} must name {1} once", what, type));
}

} // namespace

const ItemTypeCount* BattlePassConfig::SeasonStage::GetReward(BattlePassType type) const {
    return TrackReward(*this, type);
}

const ItemTypeCount* BattlePassConfig::SeasonExtraReward::GetReward(BattlePassType type) const {
    return TrackReward(*this, type);
}

const BattlePassConfig& BattlePassConfig::Get() {
    return SOURCE.Get();
}

BattlePassConfig BattlePassConfig::Read(const DataNode& node) {
    BattlePassConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        const DataNode passes = RequiredNode(fields, "passes");
        for (const DataNode& entry : ItemsOf(passes)) {
            Pass& pass = config.passes.emplace_back();
            Fields::ReadRecord(entry, [&](Fields& record) {
                record.Required("type", pass.type);
                record.Required("name", pass.name);
                record.Reference("sprite", pass.sprite, "icon");
            });
            // Copied only after the record is read, or the map would hold an unfilled pass. A
            // repeated type overwrites the earlier entry here, but the count over the vector below
            // still finds it.
            config.passesDictionary[pass.type] = pass;
        }
        RequireEachOnce(passes, config.passes, &Pass::type, "\"passes\"");
        ReadPositive(fields, "battlePassXpPrice", config.battlePassXpPrice);
        const DataNode order = RequiredNode(fields, "passOrder");
        ReadValue(order, config.passOrder);
        RequireEachOnce(order, config.passOrder, std::identity(), "\"passOrder\"");
        fields.Required("basicProductId", config.basicProductId);
        fields.Required("premiumProductId", config.premiumProductId);
        fields.Required("upgradeToPremiumProductId", config.upgradeToPremiumProductId);

        // Both shared tables must be gathered before the seasons, which look names up in them.
        // Either may be left out when the seasons write everything in place.
        const auto stageLists = ReadShared(OptionalNode(fields, "stageLists"));
        const auto extraRewards = ReadShared(OptionalNode(fields, "extraRewards"));
        std::set<int> numbers;
        const DataNode seasons = RequiredNode(fields, "seasons");
        for (const DataNode& entry : ItemsOf(seasons)) {
            Season& season = config.seasons.emplace_back();
            Fields::ReadRecord(entry, [&](Fields& record) {
                ReadSeason(record, season, stageLists, extraRewards);
                // `insert` reports false when the number is already there, so this must follow
                // ReadSeason, which fills the number in.
                record.Check(numbers.insert(season.number).second,
                             Format("two seasons are numbered {0}", season.number));
                // Only the seasons read so far are in the list, yet each pair gets compared once,
                // when its later member is read. Touching is allowed: one season may end on
                // 2024-04-01 and another start that same day.
                for (const Season& other : config.seasons)
                    record.Check(&other == &season || season.endDate <= other.startDate ||
                                     other.endDate <= season.startDate,
                                 Format("season {0} overlaps season {1}", season.number, other.number));
            });
        }
    });
    return config;
}

const BattlePassConfig::Season* BattlePassConfig::GetCurrentSeason() const {
    return GetSeason(GameDateTime::UtcNow());
}

const BattlePassConfig::Season* BattlePassConfig::GetSeason(DateTime currentDate) const {
    // The start is inside and the end outside, so a season ending on 2024-04-01 runs through March
    // 31, and one starting that day takes over at midnight with no gap or double match. Between
    // seasons the result is null.
    const auto found = std::ranges::find_if(
        seasons, [&](const Season& season) { return season.startDate <= currentDate && currentDate < season.endDate; });
    return found == seasons.end() ? nullptr : &*found;
}

const BattlePassConfig::Season* BattlePassConfig::GetSeason(int number) const {
    const auto found = std::ranges::find(seasons, number, &Season::number);
    return found == seasons.end() ? nullptr : &*found;
}

const BattlePassConfig::Pass* BattlePassConfig::GetPass(BattlePassType type) const {
    return FindOrLog(passesDictionary, type, "Pass data not found for {0}");
}
