// Measures the frame rate and sorts the device into a tier, so that costly per-frame work can do less on a slow one.
// Every change between the menus and a run starts again from the top tier.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class PerformanceManager final : public Component, public Singleton<PerformanceManager> {
public:
    static constexpr int SLOW = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int FAST = 3;
    static constexpr float MEASURE_CHUNK_DURATION = 3; // seconds

    int GetPerformanceTier() const { return performanceTier; }

private:
    void Start() override;

    Routine Measure();
    void SetTier(int tier);

    int performanceTier = FAST;
    int initialMaxFrameRate = 0; // frames a second
};
