// Turns a rival's seed (its rank) into a name that looks typed by a player: a given name, an adjective, or a given
// name with an adjective or a year, in one letter case, perhaps joined by a separator and perhaps cut short. The same
// seed gives the same name on every device, so a rank always shows the same rival; only the year follows the calendar.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Utils {
class SubtractiveRandom;
}
using Utils::SubtractiveRandom;

class LeaderboardsNameGenerator final {
public:
    enum class NamePart { NAME = 0, ADJECTIVE = 1, YEAR = 2 };
    enum class Capitalization { LOWER = 0, UPPER = 1, TITLE = 2 };

    static constexpr int NAME_COUNT = 215;
    static constexpr int ADJECTIVE_COUNT = 1310;

    // Given names with a capital, then "mr" and "mrs" last. Their number is part of every draw.
    static const std::array<std::string_view, NAME_COUNT> NAMES;
    // Lower-case adjectives in rough alphabetical order.
    static const std::array<std::string_view, ADJECTIVE_COUNT> ADJECTIVES;

    static std::string Generate(int seed);

    static std::string GetName(SubtractiveRandom& random);
    static std::string GetAdjective(SubtractiveRandom& random);
    // A year of the last 71, in four, two or one digits.
    static std::string GetYear(SubtractiveRandom& random);
    static std::string Format(std::string_view text, Capitalization capitalization);

private:
    static std::string GenerateInternal(int seed);
};
