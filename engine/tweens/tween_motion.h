// What a tween does with its progress. The timing, the loops and the ease are the tween's own business.
#pragma once

#include "engine/core/math.h"
#include "engine/tweens/tween.h"
#include "engine/tweens/tween_track.h"

#include <concepts>

class TweenMotion {
public:
    virtual ~TweenMotion() = default;

    // Once, when the delay is over: the time to read start values.
    virtual void Begin(bool /*relative*/) {}
    // 0 at the start and 1 at the end; beyond them in an overshoot and in incremental loops.
    virtual void Apply(float progress) = 0;
    // Takes a new end, and Begin follows. False when the motion has no such thing.
    virtual bool Retarget(Vec3 /*to*/) { return false; }
};

// Takes a value from what `get` gives at the start to `to`.
template <typename T, typename Get, typename Set>
class ValueMotion final : public TweenMotion {
public:
    ValueMotion(Get get, Set set, T to) : get(std::move(get)), set(std::move(set)), to(to) {}

    void Begin(bool relative) override {
        from = get();
        if (relative) to = from + to;
    }

    // Rounding must not leave the value a hair short of its end.
    void Apply(float progress) override { set(progress == 1 ? to : Math::LerpUnclamped(from, to, progress)); }

    bool Retarget([[maybe_unused]] Vec3 end) override {
        if constexpr (std::same_as<T, Vec3>) to = end;
        return std::same_as<T, Vec3>;
    }

private:
    Get get;
    Set set;
    T from{};
    T to;
};

// A tween of any property, from the value that it has when the tween begins. `get` and `set` are called only while
// `target` exists.
template <typename T, typename Get, typename Set>
Tween TweenProperty(const Referable& target, T to, float seconds, Get get, Set set) {
    return Tween::Play(target, seconds, ValueMotion<T, Get, Set>(std::move(get), std::move(set), to));
}

template <std::derived_from<TweenMotion> Motion>
Tween Tween::Play(const Referable& target, float seconds, Motion motion) {
    struct Placed {
        Placed(const Referable& target, float seconds, Motion&& placed)
            : track(target, seconds, nullptr), motion(std::move(placed)) {
            track.Drive(motion);
        }

        TweenTrack track;
        Motion motion;
    };
    const auto placed = std::make_shared<Placed>(target, seconds, std::move(motion));
    return Start(target, std::shared_ptr<TweenTrack>(placed, &placed->track));
}
