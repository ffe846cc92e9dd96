/*
 * Small stateless helpers shared by the game's code: they shorten numbers and times into text,
 * delay a call, play a sound at a varied pitch, place points on a circle and make reward items.
 * The time and number texts are built from truncated whole parts, not rounded ones.
 */
#include "game/data/utils/game_utils.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/lifecycle/resource_manager.h"

#include <cmath>

namespace {

struct Unit {
    float size;
    char letter;
};

// Must stay from largest to smallest, because Abbr takes the first unit that fits.
constexpr Unit UNITS[] = {{1e15f, 'q'}, {1e12f, 't'}, {1e9f, 'B'}, {1e6f, 'M'}, {1e3f, 'K'}};

std::string UnitCountText(float count, bool hasDecimal) {
    // From 1000 units up the decimal is dropped: 5,000,000 is too small for M in Abbr, so it comes
    // here as 5000 and shows as "5000K".
    if (count >= 1000) return std::to_string(static_cast<int>(count));
    const auto tenths = static_cast<int>(static_cast<double>(count) * 10);
    if (!hasDecimal || tenths % 10 == 0) return std::to_string(tenths / 10);
    return Format("{0:N1}", tenths / 10.0);
}

} // namespace

std::string GameUtils::Abbr(int64_t value, bool hasDecimal) {
    const auto number = static_cast<float>(value);
    for (const Unit& unit : UNITS) {
        // A unit is used only from ten times its size, so 9999 stays "9999" and 10000 becomes
        // "10K". With a decimal, 12345 gives 123 tenths and so "12.3K"; without, "12K".
        if (std::abs(number) / 10 >= unit.size) return UnitCountText(number / unit.size, hasDecimal) + unit.letter;
    }
    return std::to_string(value);
}

std::string GameUtils::NameToLocalizationKey(std::string_view name) {
    return Strings::Replace(Strings::Replace(Strings::ToLower(name), " ", "-"), "_", "-");
}

std::string GameUtils::TimespanToString(TimeSpan span) {
    const std::string hours = span.Hours() > 0 ? Format("{0}h ", span.Hours()) : "";
    const std::string minutes = Format("{0}m", span.Minutes());
    if (span.Days() > 0) return Format("{0}d ", span.Days()) + hours + (span.Minutes() > 0 ? minutes + " " : "");
    // Seconds show only below an hour, and zero minutes are left out only when there are days: 90
    // seconds give "1m 30s", two hours "2h 0m".
    return hours + minutes + (span.Hours() == 0 ? Format(" {0}s", span.Seconds()) : "");
}

std::string GameUtils::GetTimeString(int seconds, char splitter) {
    // Minutes are not folded into hours: 3725 seconds with ':' give "62:05".
    return Format("{0:D2}{1}{2:D2}", seconds / 60, std::string(1, splitter), seconds % 60);
}

void GameUtils::Invoke(std::function<void()> action, float delay, bool unscaledTime) {
    const Tween timer = Tween::Timer(ResourceManager::Instance(), delay, std::move(action));
    if (unscaledTime) timer.RealTime();
}

void GameUtils::PlaySoundWithRandomizedPitch(std::string_view id, float pitchRange) {
    // The pitch varies evenly around 1: a range of 0.1 gives 0.9 to 1.1. Play may return nothing,
    // hence the test.
    if (auto effect = AudioManager::Sfx().Play("game", id))
        effect->SetPitch(CosmeticRandom().Range(1 - pitchRange, 1 + pitchRange));
}

void GameUtils::SetActive(SceneObject& target, bool active) {
    if (target.IsActiveSelf() != active) target.SetActive(active);
}

Vec3 GameUtils::GetPositionOnCircle(Vec3 centerPos, int index, int groupCount, float radius, float angleOffset) {
    // Angles are in radians, and groupCount must not be 0. With four in the group, radius 2 and no
    // offset, index 1 lies at a quarter turn, 2 along z from the centre. The centre's height is
    // ignored: y is 0.
    const float angle = static_cast<float>(index) * 2 * Math::PI / static_cast<float>(groupCount) + angleOffset;
    return {centerPos.x + std::cos(angle) * radius, 0, centerPos.z + std::sin(angle) * radius};
}

ItemPtr GameUtils::GetReward(ItemType type, int count, bool isCoinNumberInHours, bool calculateCoinNumber,
                             EquipmentQuality equipmentQuality) {
    if (type == ItemType::COIN && isCoinNumberInHours) {
        // Keeps the count in hours and marks the item so, without asking for the hourly rate.
        if (!calculateCoinNumber) return std::make_shared<CoinItem>(count, true);
        // Turns hours into coins at the rate of this moment: 3 hours at 200 an hour make 600, and
        // the false marks the count as plain coins.
        return std::make_shared<CoinItem>(count * MessageManager::AskInt(COINS_PER_HOUR_QUERY), false);
    }
    if (type == ItemType::EQUIPMENT) return std::make_shared<EquipmentItem>(count, equipmentQuality);
    return MakeItem(type, count);
}
