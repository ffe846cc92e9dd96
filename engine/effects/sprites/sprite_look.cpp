#include "engine/effects/sprites/sprite_look.h"

#include "engine/assets/fields.h"
#include "engine/effects/sprites/sprite_shape.h"

void SpriteLook::Describe(Fields& fields, bool liesFlat) {
    if (std::string name; fields("shape", name)) {
        shape = SpriteShape::Find(name);
        fields.Check(shape != nullptr, "no shape \"" + name + "\"");
    }
    fields.Reference("icon", icon, "icon");
    fields.Check(shape || !icon.empty(), "needs a shape or an icon");
    if (!fields("stage", stage) && liesFlat && fields.IsLoading()) stage = SpriteStage::GROUND;
    fields("glow", glow);
}
