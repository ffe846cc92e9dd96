/*
 * Builds a name from one seeded stream of draws: it picks which parts stay, a separator and a
 * letter case, then joins the parts in random order and may cut off the front. The helpers draw
 * from the same stream, so the order and number of draws are part of the result, and adding,
 * dropping or moving one changes the names that follow from a seed.
 */
#include "framework/common_ui/leaderboards/leaderboards_name_generator.h"

#include "engine/app/system_clock.h"
#include "engine/core/strings.h"
#include "framework/core/utils/subtractive_random.h"
#include "framework/core/utils/v_random.h"

#include <vector>

namespace {

using NamePart = LeaderboardsNameGenerator::NamePart;
using Capitalization = LeaderboardsNameGenerator::Capitalization;

// Draws that are compared with single-precision thresholds are rounded to single precision first.
float SingleDraw(SubtractiveRandom& random) {
    return static_cast<float>(random.NextDouble());
}

// The chances are 30% each for the dot, the dash and the underscore, and 10% for the space; a draw
// of 0.55 gives the dash.
std::string_view SeparatorFor(float draw) {
    if (draw > 0.7f) return ".";
    if (draw > 0.4f) return "-";
    if (draw > 0.1f) return "_";
    return " ";
}

Capitalization CapitalizationFor(float draw) {
    if (draw > 0.8f) return Capitalization::UPPER;
    if (draw > 0.6f) return Capitalization::TITLE;
    return Capitalization::LOWER;
}

} // namespace

std::string LeaderboardsNameGenerator::Generate(int seed) {
    return GenerateInternal(seed);
}

std::string LeaderboardsNameGenerator::GenerateInternal(int seed) {
    SubtractiveRandom random(seed);
    std::vector<NamePart> parts{NamePart::NAME, NamePart::ADJECTIVE, NamePart::YEAR};
    std::vector<float> removalWeights{1, 2, 2};

    // The upper bound is exclusive, as in the index draws below, so one or two of the three parts
    // stay.
    const int keep = random.Next(1, 3);
    while (static_cast<int>(parts.size()) > keep) {
        // A fresh generator of the same seed every time, so the same part goes first.
        const int removed = VRandom::Index(removalWeights, seed);
        parts.erase(parts.begin() + removed);
        // Both lists shrink together, so that a weight keeps the index of its part.
        removalWeights.erase(removalWeights.begin() + removed);
    }
    // A year alone would not read as a name.
    if (parts.size() == 1 && parts[0] == NamePart::YEAR)
        parts[0] = random.NextDouble() > 0.5 ? NamePart::ADJECTIVE : NamePart::NAME;

    std::string_view separator;
    // Half the names have no separator; the second draw is made only for the others.
    if (SingleDraw(random) > 0.5f) separator = SeparatorFor(SingleDraw(random));
    const Capitalization capitalization = CapitalizationFor(SingleDraw(random));

    std::string name;
    while (!parts.empty()) {
        const int index = random.Next(0, static_cast<int>(parts.size()));
        switch (parts[index]) {
        case NamePart::YEAR: name += GetYear(random); break;
        case NamePart::ADJECTIVE: name += Format(GetAdjective(random), capitalization); break;
        case NamePart::NAME: name += Format(GetName(random), capitalization); break;
        }
        parts.erase(parts.begin() + index);
        if (!separator.empty() && !parts.empty() && random.NextDouble() > 0.5) name += separator;
    }

    // 0.9 as a single-precision value, compared in double precision.
    constexpr double CUT_THRESHOLD = static_cast<double>(0.9f);
    // The draw comes before the length check, so it is spent on short names too. Ten characters
    // lose 1 to 7 from the front, which leaves at least 3.
    if (random.NextDouble() > CUT_THRESHOLD && name.size() >= 3)
        name.erase(0, random.Next(1, static_cast<int>(name.size()) - 2));
    return name;
}

std::string LeaderboardsNameGenerator::GetName(SubtractiveRandom& random) {
    std::string name(NAMES[random.Next(0, NAME_COUNT)]);
    // Six letters are cut to 2, 3 or 4; below four letters the range would be empty.
    if (name.size() >= 4 && random.NextDouble() > 0.75) name.resize(random.Next(2, static_cast<int>(name.size()) - 1));
    return name;
}

std::string LeaderboardsNameGenerator::GetAdjective(SubtractiveRandom& random) {
    return std::string(ADJECTIVES[random.Next(0, ADJECTIVE_COUNT)]);
}

std::string LeaderboardsNameGenerator::GetYear(SubtractiveRandom& random) {
    const int currentYear = SystemClock::Now().Year();
    const std::string year = std::to_string(random.Next(currentYear - 70, currentYear + 1));
    const float form = SingleDraw(random);
    // The cuts count from the front of a four-digit year: 1987 gives 7 or 87.
    if (form > 0.9f) return year.substr(3);
    if (form > 0.5f) return year.substr(2);
    return year;
}

std::string LeaderboardsNameGenerator::Format(std::string_view text, Capitalization capitalization) {
    switch (capitalization) {
    case Capitalization::UPPER: return Strings::ToUpper(text);
    case Capitalization::TITLE:
        if (text.empty()) return {};
        return Strings::ToUpper(text.substr(0, 1)) + std::string(text.substr(1));
    case Capitalization::LOWER: break;
    }
    return Strings::ToLower(text);
}
