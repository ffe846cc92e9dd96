// A blister on a poison trail: it swells, drifts to the trail's middle, and fades as it shrinks.
#pragma once

#include "engine/core/math.h"
#include "game/run/effects/reusable_vfx.h"

class Sprite;

class PoisonBubble final : public ReusableVfx {
public:
    // `lifeTime` is in seconds, and at least 3.6.
    void Init(Vec3 endPos, float lifeTime, float startScale);

    void OnCreate() override;
    void OnRecycle() override;

private:
    Ref<Sprite> bubbleSprite;
};
