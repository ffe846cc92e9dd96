/*
 * Turns numbers into short event texts. Number pads and caps for Try, Level and Power, while
 * LevelTime and Difficulty format their two parts directly.
 */
#include "game/services/analytics/event_ids.h"

#include "engine/core/format.h"
#include "engine/core/math.h"
#include "framework/core/logging/v_debug.h"

namespace EventIds {
namespace {

constexpr int FIRST_ROUNDED_POWER = 50;
constexpr int HIGHEST_DIFFICULTY_TENTHS = 30;

std::string Number(int number, size_t digits) {
    const std::string text = FormatArg(number).ToString(Format("D{0}", digits));
    // With 3 digits, 1000 is too long and becomes "999!". Negative numbers are exempt, as their
    // sign lengthens the text too.
    return number > 0 && text.size() > digits ? std::string(digits, '9') + "!" : text;
}

// Both are empty, after an error, for a mode that is none of the three; the level is then reported as "_".
std::string ModeId(GameMode mode) {
    switch (mode) {
    case GameMode::CHAPTER: return "Chapter";
    case GameMode::TRIAL: return "Trial";
    case GameMode::GOLD_PLANET: return "GoldPlanet";
    }
    VDebug::Assert(false, Format("Game level not defined: {0}", mode));
    return "";
}

std::string NumberId(GameLevel level) {
    switch (level.mode) {
    case GameMode::CHAPTER: return Number(level.level, 3);
    case GameMode::TRIAL: return Number(level.level, 3) + "_" + Number(level.subLevel, 1);
    case GameMode::GOLD_PLANET: return "0";
    }
    VDebug::LogError(Format("Game level not defined: {0}", level.mode));
    return "";
}

} // namespace

std::string Try(int tries) {
    return "Try_" + Number(tries, 3);
}

std::string Level(GameLevel level) {
    return ModeId(level.mode) + "_" + NumberId(level);
}

std::string Power(int power) {
    // Whole-number division drops the last digit, so 57 becomes 50, while 49 is still reported
    // exactly.
    return "Power_" + Number(power < FIRST_ROUNDED_POWER ? power : power / 10 * 10, 5);
}

std::string LevelTime(int step) {
    // Step 5 is 150 seconds, which splits into 2 minutes and 30 seconds.
    const int seconds = step * LEVEL_STATUS_PERIOD;
    return Format("{0:D2}_{1:D2}", seconds / 60, seconds % 60);
}

std::string Difficulty(float difficulty) {
    // Tenths are cut off, not rounded: 1.29 gives 12. At 3.05 the result is 30, still uncapped,
    // while 3.25 gives 32 and is capped.
    const int tenths = Math::TruncateToInt(std::floor(difficulty * 10));
    if (tenths > HIGHEST_DIFFICULTY_TENTHS) return "Difficulty_3.0!";
    return Format("Difficulty_{0}.{1}", tenths / 10, tenths % 10);
}

} // namespace EventIds
