#include "game/services/analytics/event_ids.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace EventIds {
namespace {

constexpr int FIRST_ROUNDED_POWER = 50;
constexpr int HIGHEST_DIFFICULTY_TENTHS = 30;

std::string Number(int number, size_t digits) {
    const std::string text = FormatArg(number).ToString(Format("D{0}", digits));
    return number > 0 && text.size() > digits ? std::string(digits, '9') + "!" : text;
}

} // namespace

std::string Try(int tries) {
    return "Try_" + Number(tries, 3);
}

std::string Level(GameLevel level) {
    switch (level.mode) {
    case GameMode::CHAPTER: return "Chapter_" + Number(level.level, 3);
    case GameMode::TRIAL: return "Trial_" + Number(level.level, 3) + "_" + Number(level.subLevel, 1);
    case GameMode::GOLD_PLANET: return "GoldPlanet_0";
    }
    Log::Error(Format("Game level not defined: {0}", level.mode));
    return "_";
}

std::string Power(int power) {
    return "Power_" + Number(power < FIRST_ROUNDED_POWER ? power : power / 10 * 10, 5);
}

std::string LevelTime(int step) {
    const int seconds = step * LEVEL_STATUS_PERIOD;
    return Format("{0:D2}_{1:D2}", seconds / 60, seconds % 60);
}

std::string Difficulty(float difficulty) {
    const int tenths = Math::TruncateToInt(std::floor(difficulty * 10));
    if (tenths > HIGHEST_DIFFICULTY_TENTHS) return "Difficulty_3.0!";
    return Format("Difficulty_{0}.{1}", tenths / 10, tenths % 10);
}

} // namespace EventIds
