/*
 * Picks image or text by the target store at start. Only the Image component is disabled, so the
 * child can still show.
 */
#include "framework/core/ui/widgets/ad_icon.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/core/settings/app.h"

REGISTER_COMPONENT(AdIcon);

void AdIcon::SetIconActive(bool active) {
    Object().Get<Image>().SetEnabled(active);
    Object().Child("Text").SetActive(!active);
}

void AdIcon::Start() {
    SetIconActive(App::GetTargetStore() != App::Store::GOOGLE_PLAY);
}
