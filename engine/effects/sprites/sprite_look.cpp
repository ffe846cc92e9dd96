#include "engine/effects/sprites/sprite_look.h"

#include "engine/assets/fields.h"
#include "engine/effects/sprites/sprite_shape.h"
#include "engine/ui/skin/icon.h"

void SpriteLook::Describe(Fields& fields, bool liesFlat) {
    if (std::string name; fields("shape", name)) {
        shape = SpriteShape::Find(name);
        fields.Check(shape != nullptr, "no shape \"" + name + "\"");
    }
    fields("icon", icon);
    fields.Check(shape || icon, "needs a shape or an icon");
    if (!fields("stage", stage) && liesFlat && fields.IsLoading()) stage = SpriteStage::GROUND;
    fields("glow", glow);
}
