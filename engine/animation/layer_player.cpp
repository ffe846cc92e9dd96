/*
 * Picks the state that a layer plays and samples its pose. Triggers and rules both end in
 * `FadeTo`, which makes the chosen state `now` and may keep the old one as `before`. `Blend`
 * samples both moments during a fade, mixes them by `faded`, and lays the result over the pose
 * from below.
 */
#include "engine/animation/layer_player.h"

#include "engine/render/models/shape_surface.h"

#include <algorithm>

namespace Animation {
namespace {

bool Contains(const std::vector<int>& triggers, int trigger) {
    return std::ranges::find(triggers, trigger) != triggers.end();
}

PartPose Mix(const PartPose& from, const PartPose& to, float share) {
    if (share >= 1) return to;
    return {Math::Slerp(from.rotation, to.rotation, share), glm::mix(from.offset, to.offset, share),
            glm::mix(from.scale, to.scale, share)};
}

} // namespace

void LayerPlayer::Play(int state, float time) {
    now = {state, time};
    faded = 1;
}

void LayerPlayer::FadeTo(int state) {
    // A state that has hardly shown yet is not the one to fade from.
    if (faded >= 0.5f) before = now;
    // Only `now` moves on afterwards; `before` stays at the time where it was left, so a fade
    // starts from a still pose.
    now = {state, 0};
    // A state without a fade counts as fully shown at once, which also keeps `Advance` from
    // dividing by a `fade` of 0.
    faded = Current().fade > 0 ? 0 : 1;
}

void LayerPlayer::OnTrigger(int trigger, const std::vector<float>& values) {
    // The exits of the present state come before the triggers of the states, and in both lists the
    // first match wins.
    for (const Exit& exit : Current().exits) {
        if (Contains(exit.triggers, trigger) && IsOpen(exit, values)) return FadeTo(exit.state);
    }
    for (int state = 0; state < std::ssize(layer->states); ++state) {
        if (Contains(layer->states[state].triggers, trigger)) return FadeTo(state);
    }
}

void LayerPlayer::FollowAnyRule(const std::vector<float>& values) {
    for (const Exit& exit : Current().exits) {
        if (exit.triggers.empty() && IsOpen(exit, values)) return FadeTo(exit.state);
    }
    // A state other than 0 that has no `during` lasts until an exit or a trigger ends it.
    if (now.state != 0 && !Current().during) return;

    // The last state whose `during` holds wins; state 0 is the fallback and is not tested. If 1
    // and 2 both hold, 2 plays.
    int wanted = static_cast<int>(layer->states.size()) - 1;
    const auto isWanted = [&](const State& state) { return state.during && state.during->Holds(values); };
    while (wanted > 0 && !isWanted(layer->states[wanted])) --wanted;
    if (wanted != now.state) FadeTo(wanted);
}

bool LayerPlayer::IsOpen(const Exit& exit, const std::vector<float>& values) const {
    return (!exit.atEnd || now.time > 1) && exit.condition.Holds(values);
}

// An event at the very end of a loop is passed only when the next one has begun.
void LayerPlayer::Pass(const std::vector<Event>& events, bool loops, double from,
                       std::vector<const Event*>& passed) const {
    // Starting from 2.0 gives loop 1, whose event at time 1 also falls on 2.0 and is still due.
    // The range includes `from` but not the present time, so successive calls do not report an
    // event twice.
    const double firstLoop = std::max(0.0, std::ceil(from) - 1);
    for (double loop = firstLoop; loop <= (loops ? now.time : 0); ++loop) {
        for (const Event& event : events) {
            if (from <= loop + event.time && loop + event.time < now.time) passed.push_back(&event);
        }
    }
}

PartPose LayerPlayer::Blend(const Target& kind, int target, const PartPose& below) const {
    if (weight <= 0) return below;
    PartPose pose = Sample(now, kind, target, below);
    if (faded < 1) pose = Mix(Sample(before, kind, target, below), pose, faded);
    return Mix(below, pose, weight);
}

PartPose LayerPlayer::Sample(Moment moment, const Target& kind, int target, PartPose pose) const {
    const Clip& clip = layer->states[moment.state].clip;
    // A loop at 2.25 is sampled at 0.25, while a clip that does not loop holds its end.
    const auto time = static_cast<float>(clip.loops ? glm::fract(moment.time) : std::min(moment.time, 1.0));
    for (const Channel& channel : clip.channels) {
        // What no channel of this target sets keeps the value from the layers below.
        if (channel.target != target) continue;
        if (channel.rotation) {
            const Vec3 angles = channel.rotation->At(time);
            pose.rotation = kind.isObject ? Math::FromEuler(angles) : glm::quat_cast(ModelRotation(angles));
        }
        if (channel.offset) pose.offset = channel.offset->At(time);
        if (channel.scale) pose.scale = channel.scale->At(time);
    }
    return pose;
}

} // namespace Animation
