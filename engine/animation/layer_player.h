// Plays one layer of a controller for one Animator: its state, its clock, and the fade from the state before.
#pragma once

#include "engine/animation/controller.h"
#include "engine/render/models/model_pose.h"

#include <algorithm>

namespace Animation {

class LayerPlayer final {
public:
    explicit LayerPlayer(const Layer& layer) : weight(layer.weight), layer(&layer) {}

    const State& Current() const { return layer->states[now.state]; }

    // At once, without a fade. `time` is a share of the clip.
    void Play(int state, float time);
    void OnTrigger(int trigger, const std::vector<float>& values);
    // Takes the way out of the present state that the bools or the clock open, if any. Asked of every figure in every
    // frame, so a layer of one state without exits, such as a crowd's figures play, looks no further.
    void FollowRules(const std::vector<float>& values) {
        if (!Current().exits.empty() || layer->states.size() > 1) FollowAnyRule(values);
    }
    // Moves on by `clipShare` of the present clip and by `seconds` of the fade. Appends the events that it passes.
    void Advance(float clipShare, float seconds, std::vector<const Event*>& passed) {
        const State& state = Current();
        const double from = now.time;
        now.time += clipShare;
        if (faded < 1) faded = std::min(1.0f, faded + seconds / state.fade);
        if (!state.events.empty()) Pass(state.events, state.clip.loops, from, passed);
    }

    // The pose of one target, laid by the weight over the pose from the layers `below`.
    PartPose Blend(const Target& kind, int target, const PartPose& below) const;
    // Asked of every figure each frame; most have long finished their fade.
    float SwingAmount() const {
        const float swing = Current().clip.swing;
        return faded < 1 ? glm::mix(layer->states[before.state].clip.swing, swing, faded) : swing;
    }

    float weight;

private:
    struct Moment {
        int state = 0;
        double time = 0; // in clips, counting all loops
    };

    void FollowAnyRule(const std::vector<float>& values);
    // Appends the events between the clip times `from` and now.
    void Pass(const std::vector<Event>& events, bool loops, double from, std::vector<const Event*>& passed) const;
    void FadeTo(int state);
    bool IsOpen(const Exit& exit, const std::vector<float>& values) const;
    PartPose Sample(Moment moment, const Target& kind, int target, PartPose pose) const;

    const Layer* layer;
    Moment now;
    Moment before;
    float faded = 1; // how far `now` has taken over from `before`
};

} // namespace Animation
