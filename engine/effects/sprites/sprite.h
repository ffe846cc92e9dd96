// A flat picture in the world: a billboard, a shot, or a decal on the ground. It grows with its object, and can spin,
// pulse and fill by itself, on game time.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/effects/sprites/sprite_look.h"
#include "engine/render/drawable.h"

class Sprite final : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Submit(RenderView& view) override;

    SpriteLook look;
    Color color;
    Vec2 size{1, 1}; // width, and height or length
    Facing facing = Facing::CAMERA;
    Vec3 offset{0};     // in the object's space
    float pivot = 0.5f; // the share of its length that lies behind the object
    float angle = 0;    // degrees clockwise
    float spin = 0;     // degrees a second
    float pulse = 0;    // share by which its size swings
    float blink = 0;    // share by which its opacity dips
    float rhythm = 2;   // pulses and blinks a second
    float erosion = 0;  // 0 whole, 1 gone
    // A warning's countdown: the share that is filled in, from the centre or, with a pivot of 0, from the back.
    float fill = 0;
    float fillTime = 0; // seconds in which it fills by itself once enabled; 0 leaves that to `fill`

private:
    double enabledAt = 0;
};
