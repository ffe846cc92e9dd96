/*
 * Stretches the start-up screen over its parent, then places and fills in the version label. The
 * label is activated last, so its text and position are set by the time Start shows it.
 */
#include "framework/core/ui/overlays/loading_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/settings/app.h"
#include "framework/core/ui/safe_area_ui_element.h"

REGISTER_COMPONENT(LoadingUi);

void LoadingUi::Start() {
    Object().Get<RectTransform>().FillParent();
    SceneObject& version = Object().Child("Version");
    version.Get<SafeAreaUiElement>().Adjust();
    version.Get<Text>().SetText(App::GetVersion());
    version.SetActive(true);
}
