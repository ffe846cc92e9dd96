// Geometry and draws that weapons and enemies share.
#pragma once

#include "engine/core/math.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_random.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class SceneObject;
class Tween;

namespace Utils {

class VGame final {
public:
    // Even points on a circle on the ground around the origin, the first toward +z when `angleOffset` is 0. Each strays
    // by up to `angleRange` degrees along the circle and `positionRange` units across it.
    static std::vector<Vec3> GetPositionsOnCircle(int count, float radius, float angleRange, float positionRange,
                                                  float angleOffset);

    // An evenly drawn point on the ground within `radius` of the origin.
    static Vec3 GetRandomPointInDisc(float radius);

    // Turns `object` about the vertical toward a point. The new turn replaces the one in `turn`. Does nothing in a
    // pause.
    static void LookAtYAxis(Tween& turn, SceneObject& object, Vec3 targetPosition, float duration);

    // "FIRE_ROCK_1" gives "Fire_Rock_1".
    static std::string ToTitleCase(std::string_view text);

    // `size` elements, each drawn up to `iteration` times until it is a new one. A list that is too short logs an error
    // and comes back as it is.
    template <class T>
    static std::vector<T> GetNonRepetitiveRandom(const std::vector<T>& list, int size, int iteration) {
        if (std::ssize(list) < size) {
            VDebug::LogError("Invalid input");
            return list;
        }
        std::vector<T> picks;
        while (std::ssize(picks) < size) {
            T pick = VRandom::Random(list);
            for (int draws = 1; draws < iteration && std::ranges::count(picks, pick) > 0; ++draws)
                pick = VRandom::Random(list);
            picks.push_back(std::move(pick));
        }
        return picks;
    }
};

} // namespace Utils

using Utils::VGame;
