// Words of praise in three tiers, and how they would be timed and sized. No screen shows them.
#pragma once

#include "engine/core/math.h"
#include "framework/core/ui/ui_element.h"

#include <array>

class ScoreGroup final : public UiElement {
public:
    static constexpr float VERBAL_REWARD_DELAY = 0;    // seconds
    static constexpr float VERBAL_REWARD_DURATION = 1; // seconds
    // Each tier is drawn 0.15 larger than the one before.
    static constexpr float VERBAL_REWARD_SCALE_TIER_1 = 1;
    static constexpr float VERBAL_REWARD_SCALE_TIER_2 = 1.15f;
    static constexpr float VERBAL_REWARD_SCALE_TIER_3 = 1.3f;
    // Grows width and height alike and leaves depth at 1.
    static constexpr Vec3 ADD_SCORE_SCALE{1.3f, 1.3f, 1};

    // The length and the element type are deduced from the list, so phrases can be added or
    // dropped without keeping a count. The three lists differ in length, with 12, 17 and 5
    // phrases, so an index valid in one tier may be out of range in another.
    static constexpr std::array VERBAL_REWARDS_TIER_1{"Nice!",     "Good job!",    "Great!",     "Good!",
                                                      "Nice job!", "Nicely done!", "Well done!", "Excellent!",
                                                      "Cool!",     "Okay!",        "Neat!",      "Not bad!"};
    static constexpr std::array VERBAL_REWARDS_TIER_2{
        "Amazing!",      "Wow!",         "Beautiful!", "Awesome!",       "Unstoppable!", "Exquisite!",
        "What a style!", "Terrific!",    "Wonderful!", "Extraordinary!", "Impressive!",  "Marvellous!",
        "Superb!",       "Outstanding!", "Bravo!",     "Classic!",       "Epic!"};
    static constexpr std::array VERBAL_REWARDS_TIER_3{"Incredible!", "Unbelievable!", "Fantastic!", "Godlike!",
                                                      "Perfect!"};

    // Phrases are numbered from 0, so -1 matches none of them, where a starting value of 0 would
    // stand for the first.
    std::array<int, 3> lastShownIndices{-1, -1, -1}; // by tier
};
