// Small operations that many parts of the game share: number and time texts, delayed calls, sounds and rewards.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "game/data/items/item.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class SceneObject;

namespace Utils {

class GameUtils final {
public:
    // The int query (MessageManager) that the idle earnings answer with their coins per hour.
    static constexpr const char* COINS_PER_HOUR_QUERY = "PatrolCoinsPerHour";
    // The int query of the present run's coins, or the last one's, and the bool query of whether a run is saved to go
    // on with, by which the account's cheats reckon a run that they make up.
    static constexpr const char* RUN_COINS_QUERY = "RunCoins";
    static constexpr const char* RUN_SAVED_QUERY = "RunSaved";
    // The bool query of whether the player has begun to play, past the first lesson's touch.
    static constexpr const char* PLAY_BEGUN_QUERY = "PlayBegun";

    // The FACTOR of a stat layer that multiplies by `factor`.
    static float GetStatFactor(float factor) { return (factor - 1) * 100; }

    // In full below ten thousand, then "12.3K", "10M" ... The decimal is cut, never rounded.
    static std::string Abbr(int64_t value, bool hasDecimal = true);
    // "FIRE_ROCK boss" gives "fire-rock-boss".
    static std::string NameToLocalizationKey(std::string_view name);
    // "1d 2h 3m ", "2h 5m" or "5m 3s".
    static std::string TimespanToString(TimeSpan span);
    // "02:05"
    static std::string GetTimeString(int seconds, char splitter = ':');

    // Calls `action` once, after `delay` seconds of game time or real time. Nothing cancels it, so it must not rely on
    // a bare pointer to anything that can be destroyed or recycled meanwhile.
    static void Invoke(std::function<void()> action, float delay, bool unscaledTime);
    // Plays a game sound at a pitch within `pitchRange` of its own.
    static void PlaySoundWithRandomizedPitch(std::string_view id, float pitchRange);
    static void SetActive(SceneObject& target, bool active);

    // The `index`-th of `groupCount` even points on a circle on the ground. `angleOffset` is in radians.
    static Vec3 GetPositionOnCircle(Vec3 centerPos, int index, int groupCount, float radius, float angleOffset);

    // A configured reward as an item. Coins may be counted in hours of idle earnings, which `calculateCoinNumber` turns
    // into coins at the present rate.
    static ItemPtr GetReward(ItemType type, int count, bool isCoinNumberInHours, bool calculateCoinNumber,
                             EquipmentQuality equipmentQuality);
    static ItemPtr GetReward(ItemTypeCount reward, bool isCoinNumberInHours, bool calculateCoinNumber,
                             EquipmentQuality equipmentQuality) {
        return GetReward(reward.type, reward.count, isCoinNumberInHours, calculateCoinNumber, equipmentQuality);
    }
};

} // namespace Utils

using Utils::GameUtils;
