/*
 * Paints a particle system's quads through the canvas painter, taking each corner from world space
 * into the local space of its own object.
 */
#include "engine/effects/particles/canvas_particles.h"

#include "engine/effects/particles/particle_system.h"
#include "engine/effects/sprites/sprite_pass.h"
#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paint/painter.h"

void CanvasParticles::PaintContent(Painter& painter, Rect) const {
    // The system is a component of its own, so disabling it does not by itself stop this graphic
    // from painting.
    if (!system->IsEnabled() || system->ParticleCount() == 0) return;
    SpriteAtlas& atlas = painter.View().Pass<SpritePass>().Atlas();
    system->ForEachQuad({}, [&](const SpriteLook& look, const SpriteQuad& shown) {
        const SpriteQuad quad = shown.Trimmed(look);
        // x and y are -1 or 1 because the quad stores half extents.
        const auto corner = [&](float x, float y) {
            return Vec2(Object().WorldToLocal(quad.centre + quad.halfRight * x + quad.halfUp * y));
        };
        painter.DrawSprite(atlas.Texture(), {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)},
                           atlas.GetUv(look), quad.color, {look.glow, look.icon != nullptr, quad.erosion});
    });
}
