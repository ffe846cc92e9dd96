// Timed changes between the states of an animator.
#pragma once

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

#include <string>

class Animator;

namespace AnimatorController {

// Sets "<trigger>In", lets a part of that clip play, then sets "<trigger>Out" and calls the action.
class AnimationTransition final {
public:
    // `transitionPercentage` is the share of the clip to wait for, at most 1. The action may be empty.
    AnimationTransition(Animator& animator, std::string trigger, float length, float transitionPercentage, float speed,
                        std::function<void()> action);

    // Seconds. At 0 the first trigger is skipped.
    float GetTransitionInterval() const { return interval; }
    // The routine keeps a copy of the transition.
    Routine Init() const { return Run(*this); }

private:
    static Routine Run(AnimationTransition transition);

    Ref<Animator> animator;
    std::string trigger;
    float interval;
    std::function<void()> action;
};

} // namespace AnimatorController
