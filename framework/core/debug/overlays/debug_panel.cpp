/*
 * Holds the camera off from creation until the first AddRow, which prepares the panel once; later
 * calls just clone the pattern.
 */
#include "framework/core/debug/overlays/debug_panel.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "framework/core/ui/safe_area_ui_element.h"

// A derived class that overrides this must call it too, or the container and the camera stay
// unbound.
void DebugPanel::Describe(Fields& fields) {
    fields.Bind("container", container);
    fields.Bind("camera", camera);
}

SceneObject& DebugPanel::AddRow() {
    if (!rowTemplate) {
        // The pattern itself is never a row, so that any row can be removed.
        rowTemplate = container->Child(0);
        rowTemplate->SetActive(false);
        container->Get<SafeAreaUiElement>().Adjust();
        container->SetActive(true);
        camera->SetEnabled(true);
    }
    return rowTemplate->Clone(container.Get());
}

void DebugPanel::OnCreate() {
    camera->SetEnabled(false);
}
