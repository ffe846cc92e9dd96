// What sprites, particles and ribbons have in common: which picture they show, and how it is laid into the frame.
#pragma once

#include "engine/core/enum.h"

class Fields;
struct Icon;
struct SpriteShape;

NAMED_ENUM(SpriteStage, GROUND, WORLD, TOP, WARNING, TOPMOST);

// Where the top of the picture points. It lies flat for GROUND, and otherwise stands square to the camera.
NAMED_ENUM(Facing, CAMERA, GROUND, FORWARD, VELOCITY);

struct SpriteLook {
    // Without a stage in the data, what lies flat is drawn on the ground.
    void Describe(Fields& fields, bool liesFlat);

    const SpriteShape* shape = nullptr;
    const Icon* icon = nullptr;             // shown instead of the shape
    SpriteStage stage = SpriteStage::WORLD; // under all figures, hidden by nearer ones, over them all, or over that
    float glow = 0;                         // 0 covers what is behind it, 1 only adds light
};
