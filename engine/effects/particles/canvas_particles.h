// Shows a particle system among the graphics of the canvas. The system adds it to its own object.
#pragma once

#include "engine/ui/graphic.h"

class ParticleSystem;

class CanvasParticles final : public Graphic {
public:
    Ref<ParticleSystem> system;

private:
    void PaintContent(Painter& painter, Rect rect) const override;
};
