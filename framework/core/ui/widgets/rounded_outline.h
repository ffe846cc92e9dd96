// Gives a sliced image the same roundness as the image that it surrounds.
#pragma once

#include "framework/core/ui/widgets/corner_rounder.h"

class Image;

class RoundedOutline final : public CornerRounder {
public:
    void Describe(Fields& fields) override;
    void UpdateSprite() override;

private:
    Ref<Image> target;
};
