/*
 * Places points on the ground plane, turns objects and recases names for other code, keeping no
 * state between calls.
 */
#include "game/data/utils/v_game.h"

#include "engine/app/time.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"

#include <cmath>

std::vector<Vec3> VGame::GetPositionsOnCircle(int count, float radius, float angleRange, float positionRange,
                                              float angleOffset) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        // The 90 puts the first point on +z, as the cosine gives x and the sine z. Four points at
        // offset 0 lie at 90, 180, 270 and 360 degrees: +z, -x, -z, +x.
        const float evenAngle = angleOffset + 90 + static_cast<float>(i) * 360 / static_cast<float>(count);
        const float angle = (evenAngle + VRandom::Range(-angleRange, angleRange)) * Math::DEG_TO_RAD;
        const Vec3 point{std::cos(angle) * radius, 0, std::sin(angle) * radius};
        points.push_back(point + VRandom::Range(-positionRange, positionRange) * Math::Normalized(point));
    }
    return points;
}

Vec3 VGame::GetRandomPointInDisc(float radius) {
    const Vec2 point = EngineRandom().InsideUnitCircle() * radius;
    return {point.x, 0, point.y};
}

void VGame::LookAtYAxis(Tween& turn, SceneObject& object, Vec3 targetPosition, float duration) {
    // With game time stopped, the turn already under way is left in place rather than killed.
    if (Time::Scale() == 0) return;
    turn.Kill();
    turn = Tween::Rotate(object, Math::LookRotation(Math::Flat(targetPosition - object.Position())), duration);
}

std::string VGame::ToTitleCase(std::string_view text) {
    std::string title;
    const auto words = Strings::Split(text, '_');
    for (size_t i = 0; i < words.size(); ++i) {
        // Empty words add nothing, not even their underscore: "A__B" gives "A_B".
        if (words[i].empty()) continue;
        title += Strings::ToUpper(words[i].substr(0, 1)) + Strings::ToLower(words[i].substr(1));
        if (i + 1 < words.size()) title += '_';
    }
    return title;
}
