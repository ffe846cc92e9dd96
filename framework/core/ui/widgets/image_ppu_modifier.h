// Makes a sliced image's icon denser, so that its border is drawn smaller.
#pragma once

#include "engine/scene/component.h"

class Image;

// An icon's pixels per unit ("ppu") before any modifier.
inline constexpr float SOURCE_PPU = 100;

// An image's multiplier divides the drawn size of its border, on top of what a modifier does.
float GetImagePpuMultiplier(const Image& image);
void SetImagePpuMultiplier(Image& image, float multiplier);

class ImagePpuModifier final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPpuScale(float scale);
    float GetPpu() const { return SOURCE_PPU * ppuScale; }
    // The scale that is in force on the image.
    float GetAppliedScale() const { return appliedScale; }
    void UpdateSprite() { Apply(ppuScale); }
    // Gives the image its own density back.
    void CleanUp() { Apply(1); }

private:
    void Start() override { UpdateSprite(); }
    void Apply(float scale);

    float ppuScale = 1;
    float appliedScale = 1;
};
