/*
 * Looks up, sums and expands run-length tables. GetArrayValue and GetArraySum walk the runs as
 * they stand, while CumulativeTable expands them once with GetArray and then answers by index.
 */
#include "game/data/config/count_value.h"

#include <algorithm>
#include <numeric>

namespace CountValueStatic {

std::vector<int> GetArray(const CountValues& table) {
    std::vector<int> values;
    // A negative count would turn into a huge unsigned number here, so it counts as 0.
    for (const CountValue& entry : table) values.insert(values.end(), std::max(entry.count, 0), entry.value);
    return values;
}

int GetArrayValue(const CountValues& table, int level) {
    if (level <= 0 || table.empty()) return 0;
    int covered = 0;
    for (const CountValue& entry : table) {
        covered += entry.count;
        if (covered >= level) return entry.value;
    }
    return table.back().value;
}

int GetArraySum(const CountValues& table, int level) {
    if (level <= 0 || table.empty()) return 0;
    int sum = 0;
    for (const CountValue& entry : table) {
        const int levels = std::min(entry.count, level);
        sum += levels * entry.value;
        level -= levels;
    }
    // For {3, 10}, {2, 20} and level 7 the loop adds 30 and 40 and leaves 2 levels, which add 2 *
    // 20, so the sum is 110.
    return sum + level * table.back().value;
}

int GetTotalCount(const CountValues& table) {
    int total = 0;
    for (const CountValue& entry : table) total += entry.count;
    return total;
}

} // namespace CountValueStatic

CumulativeTable::CumulativeTable(const CountValues& increases) : amounts(CountValueStatic::GetArray(increases)) {
    if (amounts.empty()) return;
    // Must be taken before partial_sum, which overwrites the increases with their totals.
    lastIncrease = amounts.back();
    std::partial_sum(amounts.begin(), amounts.end(), amounts.begin());
}

int CumulativeTable::At(int level) const {
    const int covered = static_cast<int>(amounts.size());
    // Increases of 10, 10 and 5 give the amounts 10, 20 and 25, and level 5 needs 25 + 5 * 2 = 35.
    // A level below 1 or an empty table makes `at` throw.
    return amounts.at(std::min(level, covered) - 1) + lastIncrease * std::max(level - covered, 0);
}
