/*
 * Reads which picture is shown and how it is drawn, and checks that there is a shape or an icon.
 */
#include "engine/effects/sprites/sprite_look.h"

#include "engine/assets/fields.h"
#include "engine/effects/sprites/sprite_shape.h"
#include "engine/ui/skin/icon.h"

void SpriteLook::Describe(Fields& fields, bool liesFlat) {
    fields("shape", shape);
    fields("icon", icon);
    fields.Check(shape || icon, "needs a shape or an icon");
    // The default applies only on loading, so that other passes over the fields leave the stage as
    // it is.
    if (!fields("stage", stage) && liesFlat && fields.IsLoading()) stage = SpriteStage::GROUND;
    fields("glow", glow);
}
