// Lays out the layers of a ready-made screen's button, and rounds them all alike. They are the sliced images "Outline",
// "Bevel", "TopStroke" and "TopStroke/Top".
#pragma once

#include "framework/core/ui/widgets/corner_rounder.h"

class Image;

class DefaultUiButton final : public CornerRounder {
public:
    // Gives `baseImage` the roundness that `targetMultiplier` gives an image the size of `target`.
    static void UpdateRoundness(Image& baseImage, const RectTransform& target, float targetMultiplier);

    void Describe(Fields& fields) override;

    // To be called again after a change of size.
    void UpdateImages();
    float GetRoundness() const { return roundness; }
    float GetRoundnessFromPpu(float ppu) const;

private:
    void UpdateSprite() override { UpdateImages(); }

    float roundness = 0;            // 0 to 1
    float innerStrokeThickness = 5; // canvas units between the top stroke and its face
    float bevelThickness = 9;       // canvas units of the bevel that show below the top stroke
};
