/*
 * Switches the dark mask on or off, setting its opacity first so that the field `alpha` decides
 * how dark it looks.
 */
#include "game/liveops_ui/rewards/views/item_darker.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

REGISTER_COMPONENT(ItemDarker);

void ItemDarker::Describe(Fields& fields) {
    fields("alpha", alpha);
}

void ItemDarker::SetDarkMask(bool active) {
    SceneObject& darkMask = Object().Child("DarkMask");
    darkMask.Get<Graphic>().SetAlpha(alpha);
    darkMask.SetActive(active);
}
