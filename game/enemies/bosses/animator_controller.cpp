/*
 * Plays a clip in part between two triggers, as a routine that ends by calling back.
 */
#include "game/enemies/bosses/animator_controller.h"

#include "engine/animation/animator.h"
#include "framework/core/logging/v_debug.h"

#include <algorithm>

namespace AnimatorController {

// A clip of 2 seconds at speed 2 with a share of 0.5 waits 0.5 seconds. A share over 1 is logged
// and treated as 1; the speed must not be 0.
AnimationTransition::AnimationTransition(Animator& animator, std::string trigger, float length,
                                         float transitionPercentage, float speed, std::function<void()> action)
    : animator(animator), trigger(std::move(trigger)), interval(length / speed * std::min(transitionPercentage, 1.0f)),
      action(std::move(action)) {
    if (transitionPercentage > 1) VDebug::LogError("Invalid transitionPercentage");
}

// Taken by value because the routine outlives the call: a reference could dangle during the wait.
Routine AnimationTransition::Run(AnimationTransition transition) {
    if (transition.interval != 0) {
        transition.animator->SetTrigger(transition.trigger + "In");
        co_await Seconds(transition.interval);
    }
    transition.animator->SetTrigger(transition.trigger + "Out");
    if (transition.action) transition.action();
}

} // namespace AnimatorController
