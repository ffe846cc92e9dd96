// Run-length level tables. Each entry gives the value of its next `count` levels, levels are numbered from 1, and the
// last value goes on for ever: {{3, 10}, {2, 20}} stands for 10, 10, 10, 20, 20, 20 ...
#pragma once

#include <vector>

struct CountValue {
    int count = 0;
    int value = 0;
};

using CountValues = std::vector<CountValue>;

namespace CountValueStatic {

// One value for each level that the table covers.
std::vector<int> GetArray(const CountValues& table);
// 0 for a level below 1 and for an empty table.
int GetArrayValue(const CountValues& table, int level);
// The sum of the values of levels 1 to `level`.
int GetArraySum(const CountValues& table, int level);
int GetTotalCount(const CountValues& table);

} // namespace CountValueStatic

// The amount needed to complete each level, from a table of how much that amount grows from level to level.
class CumulativeTable final {
public:
    CumulativeTable() = default;
    explicit CumulativeTable(const CountValues& increases);

    // `level` counts from 1. Beyond the table, the last increase repeats.
    int At(int level) const;
    // The amounts of the levels that the table covers.
    const std::vector<int>& Amounts() const { return amounts; }

private:
    std::vector<int> amounts;
    int lastIncrease = 0;
};
