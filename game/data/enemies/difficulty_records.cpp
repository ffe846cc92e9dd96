/*
 * Builds the difficulty records from data nodes and finds a chapter's multipliers. Small readers
 * do the checking: numbers must be finite, and an active record also needs positive granularities
 * and usable curves, so an inactive one may leave them out. The Check methods stand apart from
 * Read and only log, which lets a record with an odd factor or a short table stay in use.
 */
#include "game/data/enemies/difficulty_records.h"

#include "engine/core/log.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/config/config_reading.h"
#include "game/data/progression/chapter_config.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float LOWEST_NORMAL_FACTOR = 0.25f;
constexpr float HIGHEST_NORMAL_FACTOR = 2;

void ReadFinite(Fields& fields, std::string_view name, float& value) {
    fields(name, value);
    // Infinity and NaN have to be caught here, as a NaN would slip through later range tests:
    // every ordering comparison with it is false, including both in GlobalDifficulty::Check.
    fields.Check(std::isfinite(value), Format("\"{0}\" must be finite", name));
}

// An active record divides by its granularities.
void ReadGranularity(Fields& fields, std::string_view name, float& value, bool active) {
    ReadFinite(fields, name, value);
    fields.Check(!active || value > 0, Format("\"{0}\" must be positive", name));
}

// [x, y], or {"x": x, "y": y} as remote values spell it.
Vec2 ReadPair(const DataNode& node) {
    // In the record form, a coordinate that is left out stays 0.
    Vec2 pair{0, 0};
    if (node.kind == DataNode::Kind::RECORD) {
        Fields::ReadRecord(node, [&](Fields& fields) {
            fields("x", pair.x);
            fields("y", pair.y);
        });
    } else {
        ReadValue(node, pair);
    }
    if (!std::isfinite(pair.x) || !std::isfinite(pair.y)) node.Fail("a point must be finite");
    return pair;
}

// An absent list gives an empty table. That is an error only where a caller makes it one, as
// ReadCurve does for an active record.
std::vector<Vec2> ReadPairs(Fields& fields, std::string_view name) {
    std::vector<Vec2> pairs;
    const DataNode list = OptionalNode(fields, name);
    for (const DataNode& item : ItemsOf(list)) pairs.push_back(ReadPair(item));
    return pairs;
}

std::vector<Vec2> ReadCurve(Fields& fields, std::string_view name, bool active) {
    std::vector<Vec2> points = ReadPairs(fields, name);
    // Points may share an x, since is_sorted accepts equal neighbours: 1, 2, 2, 5 passes and 1, 3,
    // 2 does not.
    const bool isUsable = !points.empty() && std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; });
    fields.Check(!active || isUsable, Format("\"{0}\" needs at least one point, in rising order of x", name));
    return points;
}

void CheckCoverage(const std::vector<Vec2>& table, std::string_view message) {
    const int chapterCount = ChapterConfig::Get().GetChapterCount();
    if (std::ssize(table) < chapterCount) VDebug::LogError(Format(message, chapterCount, table.size()));
}

} // namespace

GlobalDifficulty GlobalDifficulty::Read(const DataNode& node) {
    GlobalDifficulty record;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("active", record.active);
        ReadFinite(fields, "factor", record.factor);
    });
    return record;
}

void GlobalDifficulty::Check() const {
    // The bounds themselves count as normal, so 0.25 and 2 pass without a message.
    if (factor < LOWEST_NORMAL_FACTOR || factor > HIGHEST_NORMAL_FACTOR)
        Log::Error(Format("Abnormal global difficulty: {0}", factor));
}

ProgressDifficulty ProgressDifficulty::Read(const DataNode& node) {
    ProgressDifficulty record;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("active", record.active);
        record.enemyAttack = ReadPairs(fields, "enemyAttack");
        record.enemyHealth = ReadPairs(fields, "enemyHealth");
    });
    return record;
}

void ProgressDifficulty::Check() const {
    CheckCoverage(enemyAttack, "Enemy attack coefficient must be set for each chapter.\n"
                               "Chapter Count: {0} \nEnemy Attack Count: {1}");
    CheckCoverage(enemyHealth, "Enemy health coefficient must be set for each chapter.\n"
                               "Chapter Count: {0} \nEnemy Health Count: {1}");
}

float ProgressDifficulty::GetEnemyValue(const std::vector<Vec2>& table, int chapterNumber, int index) {
    // Chapter 1 is row 0. The subtraction is unsigned, so chapter 0 or a negative one wraps to a
    // huge row, which the branch below replaces before it is used.
    size_t row = chapterNumber - size_t{1};
    if (chapterNumber <= 0 || chapterNumber > ChapterConfig::Get().GetChapterCount()) {
        VDebug::LogError(Format("Invalid chapter number: {0}", chapterNumber));
        // With 8 chapters and 8 pairs, chapter 12 takes row 7 and chapter -1 takes row 0. The
        // limit is the number of chapters, not of rows, so a valid chapter that the table does not
        // cover makes `at` throw below.
        row = chapterNumber <= 0 ? 0 : table.size() - 1;
    }
    if (index != 0 && index != 1) throw std::out_of_range("Invalid Vector2 index!");
    return table.at(row)[index];
}

DifficultyNormalizer DifficultyNormalizer::Read(const DataNode& node) {
    DifficultyNormalizer record;
    Fields::ReadRecord(node, [&](Fields& fields) {
        // Has to be read first, because the readers below take `active` by value to decide how
        // strict they are.
        fields("active", record.active);
        ReadGranularity(fields, "granularity", record.granularity, record.active);
        record.points = ReadCurve(fields, "points", record.active);
        record.bossPoints = ReadCurve(fields, "bossPoints", record.active);
    });
    return record;
}

DifficultyEnforcer DifficultyEnforcer::Read(const DataNode& node) {
    DifficultyEnforcer record;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("active", record.active);
        // These three need only be finite. They may be zero or negative even in an active record,
        // unlike the granularities.
        ReadFinite(fields, "baseValue", record.baseValue);
        ReadFinite(fields, "positivePlus", record.positivePlus);
        ReadFinite(fields, "negativeFactor", record.negativeFactor);
        ReadGranularity(fields, "outsideHealthGranularity", record.outsideHealthGranularity, record.active);
        ReadGranularity(fields, "outsideAttackGranularity", record.outsideAttackGranularity, record.active);
    });
    return record;
}

DynamicDifficulty DynamicDifficulty::Read(const DataNode& node) {
    DynamicDifficulty record;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("active", record.active);
        ReadFinite(fields, "min", record.min);
        ReadFinite(fields, "maxEnforcerToApply", record.maxEnforcerToApply);
        record.points = ReadCurve(fields, "points", record.active);
    });
    return record;
}
