// The game's haptic effects. They follow the player's preference, and one that comes too soon after the last is
// dropped, so that a run of hits does not become a continuous buzz.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class VibrationManager final : public Component, public Singleton<VibrationManager> {
public:
    static constexpr float ANDROID_VIBRATE_MIN_INTERVAL = 0.5f; // real seconds

    static void Light();
    static void Medium();
    static void Heavy();
    // So faint that it is left out on a device that can only buzz at full strength.
    static void Selection();
    static void Win();
    static void Fail() { Medium(); }

    // The loading step.
    static void Init();

    void Start() override;
};
