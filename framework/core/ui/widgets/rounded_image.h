// Rounds a sliced image's corners by a share of its size: at roundness 1 it is a pill.
#pragma once

#include "framework/core/ui/widgets/corner_rounder.h"

class RoundedImage final : public CornerRounder {
public:
    // The multiplier that gives this roundness to an image whose smaller side is `minDimensions`.
    static float GetPpuMultiplier(float roundness, float minDimensions);
    // The other way round, from the resulting pixels per unit.
    static float GetRoundnessFromPpu(float ppu, float minDimensions);

    void Describe(Fields& fields) override;

    float GetRoundness() const { return roundness; }
    void SetRoundness(float value);
    float GetRoundnessFromPpu(float ppu) const;
    void UpdateSprite() override;

private:
    float roundness = 0;
};
