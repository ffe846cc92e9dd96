// The tweens of an object's pose. A motion may hold its object by reference: it runs only while that exists.

#include "engine/core/app_static.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/even_path.h"
#include "engine/tweens/tween_motion.h"

#include <algorithm>

namespace {

// A single swing would run from 0 to 0 and show nothing; two give one turning point.
constexpr int MIN_SWINGS = 2;
constexpr float HALF_TURN = 180;
// Lets a half turn that rounding has pushed slightly past 180 keep its sign.
constexpr float ANGLE_TOLERANCE = 0.01f; // degrees

AppStatic<RandomStream> shakeRandom;

// A pair of SceneObject's accessors.
struct Property {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};
constexpr Property POSITION{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Property LOCAL_POSITION{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Property SCALE{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Tween TweenVector(SceneObject& object, Property property, Vec3 to, float seconds) {
    const auto get = [&object, property] { return (object.*property.get)(); };
    const auto set = [&object, property](Vec3 value) { (object.*property.set)(value); };
    return TweenProperty(object, to, seconds, get, set);
}

Tween TweenAxis(SceneObject& object, Property property, Axis axis, float to, float seconds) {
    // Used directly as the component's index, so the axes must be numbered in the order of x, y
    // and z.
    const int index = static_cast<int>(axis);
    const auto get = [&object, property, index] { return (object.*property.get)()[index]; };
    const auto set = [&object, property, index](float value) {
        // Reading the whole vector again for each write lets tweens of the other axes run
        // alongside this one.
        Vec3 vector = (object.*property.get)();
        vector[index] = value;
        (object.*property.set)(vector);
    };
    return TweenProperty(object, to, seconds, get, set);
}

// `begin` reads the start values and returns the function that applies the progress.
template <typename Start>
class LambdaMotion final : public TweenMotion {
public:
    explicit LambdaMotion(Start begin) : begin(std::move(begin)) {}
    // A lambda with captures cannot be assigned, so emplace builds the new one in place. Beginning
    // again drops the old start values.
    void Begin(bool relative) override { apply.emplace(begin(relative)); }
    // Begin must have run, as `apply` is empty until then.
    void Apply(float progress) override { (*apply)(progress); }

private:
    Start begin;
    std::optional<std::invoke_result_t<Start, bool>> apply;
};

template <typename Start>
Tween PlayFrom(SceneObject& object, float seconds, Start begin) {
    return Tween::Play(object, seconds, LambdaMotion<Start>(std::move(begin)));
}

// A half turn keeps the direction in which it was asked for.
float ShortestTurn(float turn) {
    // 180.005 and -180 pass unchanged, while 270 goes to DeltaAngle.
    return std::abs(turn) <= HALF_TURN + ANGLE_TOLERANCE ? turn : Math::DeltaAngle(0, turn);
}

enum class Space { WORLD, LOCAL };

// Blends Euler angles, not quaternions, so that a turn may exceed a half: a relative 720 spins
// twice, which a quaternion could not tell from no turn at all.
Tween TweenAngles(SceneObject& object, Space space, Vec3 angles, float seconds, Turn turn) {
    return PlayFrom(object, seconds, [=, &object](bool relative) {
        // Read as the motion begins, not as the tween is made, so it starts from the pose the
        // object has by then.
        const Quat start = space == Space::WORLD ? object.Rotation() : object.LocalRotation();
        const bool byAngles = relative || turn == Turn::RELATIVE;
        // A relative turn counts from zero and is applied on top of `start`, about the object's
        // own axes. An absolute one runs from the current angles to `angles`, and `start` drops
        // out of the product below.
        const Vec3 from = byAngles ? Vec3(0) : Math::ToEuler(start);
        Vec3 change = angles - from;
        if (!byAngles && turn == Turn::SHORTEST) {
            // Each angle is shortened by itself. Going from 350 to 10 is a change of -340, more
            // than a half turn, so it is replaced.
            change = {ShortestTurn(change.x), ShortestTurn(change.y), ShortestTurn(change.z)};
        }
        return [=, &object](float progress) {
            const Quat rotation = (byAngles ? start : Math::NO_ROTATION) * Math::FromEuler(from + change * progress);
            space == Space::WORLD ? object.SetRotation(rotation) : object.SetLocalRotation(rotation);
        };
    });
}

// Call this as the motion begins, because it captures the current rotation as the start. slerp
// takes the shorter way round, and normalizing keeps rounding from leaving a quaternion that is
// not of unit length.
auto TurnTo(SceneObject& object, Quat to) {
    return [&object, from = object.Rotation(), to](float progress) {
        object.SetRotation(glm::normalize(glm::slerp(from, to, progress)));
    };
}

// A course from 0 through a row of turning points and back to 0.
class Swings final {
public:
    // `vibrato` is swings per second: 10 over half a second makes 5 swings, while 10 over a tenth
    // would make 1 and is raised to 2.
    Swings(int vibrato, float seconds) : count(std::max(MIN_SWINGS, static_cast<int>(vibrato * seconds))) {}

    // How many turning points to add.
    int TurningPoints() const { return count - 1; }
    // Goes in before the closing 0, so the course still ends at rest. At needs count + 1 points,
    // so TurningPoints() values must be added before it is called.
    void Add(float value) { points.insert(points.end() - 1, value); }

    // `position` counts swings.
    float At(float position, Ease ease) const {
        // At the end `position` equals `count`; the clamp keeps it in the last swing, whose eased
        // progress is then 1.
        const int swing = std::clamp(static_cast<int>(position), 0, count - 1);
        return Math::LerpUnclamped(points[swing], points[swing + 1], Eased(ease, position - swing));
    }

    const int count;

private:
    std::vector<float> points{0, 0};
};

// A punch's course: each turning point weaker than the one before, and those to the other side by `elasticity`. They
// are worked out as they are needed, since a crowd's hits start many of these.
class PunchSwings final {
public:
    PunchSwings(int vibrato, float seconds, float elasticity)
        : count(std::max(MIN_SWINGS, static_cast<int>(vibrato * seconds))), elasticity(Math::Clamp01(elasticity)) {}

    // `position` counts swings.
    float At(float position) const {
        const int swing = std::clamp(static_cast<int>(position), 0, count - 1);
        // OUT_QUAD leaves each point fast and slows towards the next, like something being pulled
        // back.
        return Math::LerpUnclamped(Point(swing), Point(swing + 1), Eased(Ease::OUT_QUAD, position - swing));
    }

    const int count;

private:
    // 0 at both ends.
    float Point(int index) const {
        // With 4 swings and elasticity 0.5 the points are 0, 1, -0.375, 0.5 and 0.
        if (index == 0 || index == count) return 0;
        const int turn = index - 1;
        const float strength = 1 - static_cast<float>(turn) / count;
        return turn % 2 == 0 ? strength : -strength * elasticity;
    }

    float elasticity;
};

} // namespace

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return TweenVector(object, POSITION, to, seconds);
}

Tween Tween::Move(SceneObject& object, Axis axis, float to, float seconds) {
    return TweenAxis(object, POSITION, axis, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return TweenVector(object, LOCAL_POSITION, to, seconds);
}

Tween Tween::MoveLocal(SceneObject& object, Axis axis, float to, float seconds) {
    return TweenAxis(object, LOCAL_POSITION, axis, to, seconds);
}

Tween Tween::Scale(SceneObject& object, float to, float seconds) {
    return Scale(object, Vec3(to), seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return TweenVector(object, SCALE, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Axis axis, float to, float seconds) {
    return TweenAxis(object, SCALE, axis, to, seconds);
}

Tween Tween::Rotate(SceneObject& object, Vec3 angles, float seconds, Turn turn) {
    return TweenAngles(object, Space::WORLD, angles, seconds, turn);
}

Tween Tween::RotateLocal(SceneObject& object, Vec3 angles, float seconds, Turn turn) {
    return TweenAngles(object, Space::LOCAL, angles, seconds, turn);
}

Tween Tween::Rotate(SceneObject& object, Quat to, float seconds) {
    // The relative flag is ignored: `to` is always the final rotation.
    return PlayFrom(object, seconds, [&object, to](bool) { return TurnTo(object, to); });
}

Tween Tween::LookAt(SceneObject& object, Vec3 point, float seconds) {
    return PlayFrom(object, seconds, [&object, point](bool) {
        // The direction is taken once, at the beginning, so later movement of the object does not
        // change where it turns.
        const Vec3 direction = Math::Normalized(point - object.Position());
        // A zero direction gives nothing to look along, so the object keeps its rotation.
        return TurnTo(object, direction == Vec3(0) ? object.Rotation() : Math::LookRotation(direction));
    });
}

Tween Tween::Jump(SceneObject& object, Vec3 to, float height, float seconds) {
    return PlayFrom(object, seconds, [=, &object](bool) {
        return [=, &object, from = object.Position()](float progress) {
            // A parabola that is 0 at both ends and 1 halfway. At a quarter it is 0.75, so a
            // height of 2 lifts the object by 1.5.
            const float arc = 4 * progress * (1 - progress);
            object.SetPosition(glm::mix(from, to, progress) + Math::UP * height * arc);
        };
    });
}

Tween Tween::PathLocal(SceneObject& object, std::vector<Vec3> points, float seconds) {
    return PlayFrom(object, seconds, [&object, points = std::move(points)](bool) {
        // The path starts from where the object is as the motion begins. The points are copied
        // into it, so the motion can begin again with a new path.
        return [&object, path = EvenPath(object.LocalPosition(), points)](float progress) {
            object.SetLocalPosition(path.At(progress));
        };
    });
}

Tween Tween::PunchScale(SceneObject& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    const PunchSwings swings(vibrato, seconds, elasticity);
    const auto begin = [&object, punch, swings](bool) {
        return [&object, punch, swings, rest = object.LocalScale()](float progress) {
            // The swings last 1, 2, 3 ... shares of the time: a quick blow, and a slow settling.
            const float shares = std::max(0.0f, progress) * swings.count * (swings.count + 1) / 2;
            // Solves k * (k + 1) / 2 = shares for k. Four swings make 10 shares, so progress 0.3
            // is 3 shares and gives (5 - 1) / 2 = 2, the end of the second swing. The max above
            // keeps the root's argument positive.
            const float position = (std::sqrt(1 + 8 * shares) - 1) / 2;
            object.SetLocalScale(rest + punch * swings.At(position));
        };
    };
    // The swings carry their own ease, and another over the whole would distort their timing.
    return PlayFrom(object, seconds, begin).Linear();
}

Tween Tween::ShakeRotation(SceneObject& object, float degrees, float seconds, int vibrato, float randomness) {
    Swings swings(vibrato, seconds);
    for (int i = 0; i < swings.TurningPoints(); ++i) {
        // The sides alternate, and `randomness` is in degrees out of 180: with 90, a shake of 10
        // degrees turns back somewhere between 5 and 10. The values are drawn as the tween is
        // made, so beginning again repeats the same shake.
        swings.Add((i % 2 == 0 ? degrees : -degrees) * (1 - shakeRandom->Range(0.0f, randomness) / HALF_TURN));
    }
    const auto begin = [&object, swings](bool) {
        return [&object, swings, rest = object.LocalRotation()](float progress) {
            const float angle = swings.At(progress * swings.count, Ease::IN_OUT_SINE);
            // Turns about the object's own forward axis, from the rotation it had at the
            // beginning. The course ends at angle 0, which brings that rotation back.
            object.SetLocalRotation(rest * Math::AngleAxis(angle, Math::FORWARD));
        };
    };
    return PlayFrom(object, seconds, begin).Linear();
}

Tween Tween::MoveBody(Body& body, Vec3 to, float seconds) {
    // Measured as the tween is made, unlike the start values of the other motions here. If the
    // body moves before the motion begins, it still covers this distance and does not aim for `to`
    // again.
    const Vec3 distance = to - body.Object().Position();
    return PlayFrom(body.Object(), seconds, [&body, distance](bool) {
        return [&body, distance, covered = 0.0f](float progress) mutable {
            // exchange stores the new progress and returns the old, so only the step since the
            // last call is passed on: going from 0.25 to 0.4 nudges by 0.15 of the distance. An
            // ease that swings back gives a backward step.
            body.Nudge(distance * (progress - std::exchange(covered, progress)));
        };
    });
}
