// "models": every model, enlarged to fill its cell, with its triangle count. "lineup": all at the size and sharpness
// of the game. "turnaround": each from all sides and with every effect; without a filter, only the hero.
#include "engine/render/camera.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_mesh.h"
#include "engine/render/models/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "tools/gallery/contact_sheet.h"

#include <fmt/core.h>

namespace {

constexpr Int2 CELL{230, 270};
constexpr int COLUMNS = 6;
constexpr int OVERSAMPLING = 2;
constexpr float OUTLINE_WIDTH = 4;
constexpr float FACING_VIEWER = 180;
constexpr float THREE_QUARTERS = FACING_VIEWER - 18;
// About 29.09 pixels; the float divisor keeps the division from being cut to 29.
constexpr float GAME_PIXELS_PER_UNIT = 1280 / 44.f;

// Puts the model into the scene in a standard pose. The caller clears the scene before the next
// model, or both would stand in one picture.
ModelRenderer& Stand(const std::string& id) {
    ModelRenderer& renderer = SceneObject::Create(id).Add<ModelRenderer>();
    renderer.SetModel(id);
    renderer.SetSwing(0, 1);
    renderer.SetSwingPhase(0.125f);
    renderer.Object().SetEulerAngles({0, THREE_QUARTERS, 0});
    return renderer;
}

// Leaves room for the label below the feet.
void Frame(Gallery& gallery, const ModelRenderer& renderer, std::optional<float> halfHeight = {}) {
    const Bounds bounds = renderer.GetBounds();
    // Depth takes up room in the picture as well as height: a model with its top at 2 and a depth
    // of 1 counts as 1.74 + 0.5 = 2.24.
    const float height = bounds.Max().y * 0.87f + bounds.size.z * 0.5f;
    // The larger of height and width decides, so 2.24 gives 1.48 if the model is narrow. The floor
    // of 1.3 keeps a tiny model from being blown up to the size of the rest. A given half height
    // overrides all of this.
    const float size = halfHeight.value_or(std::max({height * 0.66f, bounds.size.x * 0.66f, 1.3f}));
    SceneObject& camera = gallery.AddCamera(size).Object();
    // Subtracting a share of the size lowers the camera, which lifts the model in its cell.
    camera.SetPosition(camera.Position() + camera.Up() * (bounds.center.y * 0.87f - size * 0.16f));
}

const Sheet MODELS("models", [](Gallery& gallery) {
    ContactSheet sheet(gallery, "models", CELL, COLUMNS, OVERSAMPLING);
    Renderer::SetOutlineWidth(OUTLINE_WIDTH);
    for (const std::string& id : Model::AllIds()) {
        if (!gallery.Wants(id)) continue;
        Frame(gallery, Stand(id));
        // Three indices make a triangle, so 36 of them are shown as 12.
        sheet.Add(fmt::format("{}  {}", id, Model::Get(id).Mesh().indices.size() / 3));
        gallery.ClearScene();
    }
    sheet.Save();
});

const Sheet LINEUP("lineup", [](Gallery& gallery) {
    constexpr Int2 SMALL_CELL{140, 170};
    ContactSheet sheet(gallery, "lineup", SMALL_CELL, 10);
    for (const std::string& id : Model::AllIds()) {
        if (!gallery.Wants(id)) continue;
        // 170 / 29.09 / 2 is about 2.92 units for every model, so their sizes can be compared
        // across the sheet.
        Frame(gallery, Stand(id), SMALL_CELL.y / GAME_PIXELS_PER_UNIT / 2);
        sheet.Add(id);
        gallery.ClearScene();
    }
    sheet.Save();
});

// Fills two whole rows for a model: COLUMNS turns, then five effects and one picture of hull and
// halo. Adding or dropping a picture would put the models after it out of line.
void AddTurnaround(Gallery& gallery, ContactSheet& sheet, const std::string& id) {
    ModelRenderer& renderer = Stand(id);
    Frame(gallery, renderer);
    for (int step = 0; step < COLUMNS; ++step) {
        // Turns from 180 in steps of 60 degrees, while the label counts from the front: 0, 60 and
        // so on to 300.
        renderer.Object().SetEulerAngles({0, FACING_VIEWER + 360.f * step / COLUMNS, 0});
        sheet.Add(fmt::format("{}  {}", id, 360 * step / COLUMNS));
    }
    // The loop ends with the model turned away from the pose that Stand gave it.
    renderer.Object().SetEulerAngles({0, THREE_QUARTERS, 0});
    renderer.SetSwingPhase(0.75f);
    const std::pair<const char*, float> effects[] = {{"_Exposure", Material::FULL_EXPOSURE},
                                                     {"_Gold", 1},
                                                     {"_Grey", 1},
                                                     {"_DissolveAmount", 0.2f},
                                                     {"_DissolveAmount", 0.5f}};
    for (const auto& [property, value] : effects) {
        renderer.OwnMaterial()->SetFloat(property, value);
        sheet.Add(fmt::format("{} {}", property, value));
        // Without this each effect would be added to those before it, and gold would still show
        // under grey.
        renderer.ResetMaterial();
    }
    renderer.hull = 0.04f;
    renderer.halo = 0.21f;
    sheet.Add("hull and halo");
    gallery.ClearScene();
}

const Sheet TURNAROUND("turnaround", [](Gallery& gallery) {
    ContactSheet sheet(gallery, "turnaround", CELL, COLUMNS, OVERSAMPLING);
    Renderer::SetOutlineWidth(OUTLINE_WIDTH);
    // The empty name stands in for the question whether there is a filter at all.
    const bool unfiltered = gallery.Wants("");
    for (const std::string& id : Model::AllIds())
        if (unfiltered ? id == "hero" : gallery.Wants(id)) AddTurnaround(gallery, sheet, id);
    sheet.Save();
});

} // namespace
