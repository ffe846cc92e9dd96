/*
 * Builds a stage from a template on first use and points the image at the stage's camera. Each
 * late update then matches the stage's visibility and the texture size to the image.
 */
#include "game/menus/home/figure_preview.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ui/ui.h"

REGISTER_COMPONENT(FigurePreview);

void FigurePreview::Describe(Fields& fields) {
    fields.Required("stage", stageTemplate);
}

// A tab page hides by its canvas, which no hook reports.
void FigurePreview::LateUpdate() {
    if (!stage) BuildStage();
    stage->SetActive(Ui::IsActive(Object()));
    // Turns canvas units into pixels: 300 units at 0.5 units per pixel need a texture 600 wide.
    const Vec2 pixels = Object().Get<RectTransform>().GetSize() / Canvas::GetUnitsPerPixel();
    camera->SetTextureSize(Math::RoundToInt(pixels.x), Math::RoundToInt(pixels.y));
}

SceneObject& FigurePreview::GetStage() {
    if (!stage) BuildStage();
    return *stage;
}

void FigurePreview::OnDisable() {
    // LateUpdate no longer runs on a disabled component, so the stage has to be hidden here.
    if (stage) stage->SetActive(false);
}

void FigurePreview::BuildStage() {
    stage = stageTemplate->Instantiate(nullptr);
    camera = stage->GetInChildren<Camera>();
    Object().Get<Image>().SetCamera(camera);
}
