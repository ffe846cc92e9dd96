// Lets the trail on its object vanish with its shot, and gives the shot's next use a whole one again.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class Trail;

class PlayerProjectileTrail final : public Component {
public:
    void AnimateDisappearByScale();
    void AnimateDisappearByColor();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Trail> trail;
    float initialWidthMultiplier = 1;
    Color initialStartColor;
    Color initialEndColor;
};
