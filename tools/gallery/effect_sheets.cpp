// The sheets of engine/effects: every shape, every effect at several moments, and every floor.

#include "engine/effects/floors/arena_border.h"
#include "engine/effects/floors/floor_material.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/effects/sprites/sprite_shape.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "tools/gallery/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

// The shares must rise, because the clock in Run only goes forward. Their count also sets the
// width of the sheet: four moments make eight columns, so two effects share a row.
constexpr float MOMENTS[] = {0.06f, 0.16f, 0.32f, 0.6f}; // shares of an effect's length
constexpr float LOOP_LENGTH = 2.5f;                      // seconds
constexpr float CANVAS_ZOOM = 2.5f;
constexpr std::string_view OUTSIDE = "-outside";

// Adds to the scene as it stands, so callers clear the scene first.
void LayFloor(std::string_view material) {
    InstantiateXml(fmt::format(R"(<FloorTile name="Floor" material="{}" scale="200"/>)", material));
}

// Gives back the outermost object, which is what Run moves: the canvas for an effect whose name
// starts with "ui-", otherwise the particle system itself. The next call clears the scene, so the
// reference must not be kept beyond that.
SceneObject& Stage(Gallery& gallery, const std::string& effect) {
    gallery.ClearScene();
    gallery.AddCamera(4.6f, {0, 1.5f, 0});
    const bool onCanvas = effect.starts_with("ui-");
    const std::string system = fmt::format(R"(<ParticleSystem name="Effect" effect="{}" effectScale="{}"/>)", effect,
                                           onCanvas ? CANVAS_ZOOM : 1);
    if (onCanvas) return InstantiateXml(R"(<Object name="Ui"><RectTransform/><Canvas/>)" + system + "</Object>");
    LayFloor("moon");
    return InstantiateXml(system);
}

// What is left along a way needs a way: such an effect is led round a circle.
void Run(Gallery& gallery, SceneObject& object, bool moves, float& clock, float until) {
    // The clock belongs to the caller and carries on from one moment to the next, so an effect is
    // played once and not begun again for each picture. The loop stops at the first frame at or
    // past the moment: with a length of 1 second, the share 0.06 is reached after 4 frames, at
    // about 0.067.
    for (; clock < until; clock += 1.0f / 60) {
        // The object is placed before the frame runs, so that the frame already sees the new
        // place. The heading grows by 5 with each frame.
        if (moves) object.SetPosition(Math::Heading(clock * 300) * 3.0f + Math::UP);
        gallery.Advance();
    }
}

const Sheet EFFECTS("effects", [](Gallery& gallery) {
    ContactSheet sheet(gallery, "effects", {220, 240}, 2 * std::size(MOMENTS));
    for (const std::string& name : Effect::Names()) {
        if (!gallery.Wants(name)) continue;
        const auto effect = Effect::Get(name);
        // One emitter with a perUnit above zero is enough to set the whole effect moving.
        const bool moves = std::ranges::any_of(effect->emitters, [](const Emitter& each) { return each.perUnit > 0; });
        SceneObject& object = Stage(gallery, name);
        float clock = 0;
        for (const float moment : MOMENTS) {
            Run(gallery, object, moves, clock, moment * (effect->loops ? LOOP_LENGTH : effect->Length()));
            // The label gives the time reached, which can be a little later than the moment asked
            // for.
            sheet.Add(fmt::format("{} {:.2f}", name, clock));
        }
    }
    sheet.Save();
});

// A label is more than a caption: the filter is matched against it, and a sample is moved only if
// its label starts with "Trail".
constexpr std::pair<std::string_view, std::string_view> SAMPLES[] = {
    {"Beam", R"(<Beam color="#5fe6ff" width="0.9" from="-2 1 -1" to="2 1 1"/>)"},
    {"Beam jitter", R"(<Beam color="#8fb4ff" width="0.4" jitter="0.5" from="-2.3 1 -1" to="2.3 1 1"/>)"},
    {"Line", R"(<Line color="#ffd23c" width="0.15" points="-2 0 -1, -1 0 1, 1 0 0, 2 0 2"/>)"},
    {"Trail", R"(<Trail color="#5fe6ff" width="0.8" time="0.6"/>)"},
    {"Trail slime", R"(<Trail shape="slime" head="puddle" flat="true" color="#8be03c" width="1.4" time="1"/>)"},
    {"zone fill", R"(<Sprite shape="zone" color="#ff1f4b" size="5" facing="GROUND" fill="0.6"/>)"},
    {"lane fill",
     R"(<Sprite shape="lane" color="#ff1f4b" size="2 6" facing="GROUND" at="0 0 -3" pivot="0" fill="0.6"/>)"},
    {"icon", R"(<Sprite icon="coin" size="2.5"/>)"},
    {"WorldText", R"(<WorldText text="1.2K" color="#ffd23c" size="1.5"/>)"},
    {"WorldBar", R"(<WorldBar fill="0.6"/>)"},
};

const Sheet SPRITES("sprites", [](Gallery& gallery) {
    ContactSheet sheet(gallery, "sprites", {180, 180}, 10);
    const auto show = [&](std::string_view label, std::string_view component) {
        if (!gallery.Wants(label)) return;
        gallery.ClearScene();
        gallery.AddCamera(3);
        LayFloor("mars");
        SceneObject& object = InstantiateXml(fmt::format(R"(<Object name="Sample">{}</Object>)", component));
        // For other labels the loop ends before its first step. A trail is led through the
        // headings 0 to 245 in 50 frames, so that there is a way behind it to draw.
        for (int frame = 0; frame < 50 && label.starts_with("Trail"); ++frame) {
            object.SetPosition(Math::Heading(float(frame) * 5) * 2.0f);
            gallery.Advance();
        }
        sheet.Add(label);
    };
    for (const SpriteShape& shape : SpriteShape::All()) {
        show(shape.name, fmt::format(R"(<Sprite shape="{}" color="#5fe6ff" size="4.4"/>)", shape.name));
    }
    for (const auto& [label, component] : SAMPLES) show(label, component);
    sheet.Save();
});

// A floor that has an outside is shown at the corner of an arena.
const Sheet FLOORS("floors", [](Gallery& gallery) {
    ContactSheet sheet(gallery, "floors", {380, 380}, 5);
    const std::vector<std::string> names = FloorMaterial::Names();
    for (const std::string& name : names) {
        // An outside material gets no cell of its own, as it appears around the floor it belongs
        // to.
        if (name.ends_with(OUTSIDE) || !gallery.Wants(name)) continue;
        gallery.ClearScene();
        gallery.AddCamera(9, {13, 0, -11.5f});
        LayFloor(name);
        // A floor called "grass" would be paired with "grass-outside". If the list has no such
        // name, the floor is shown without a border.
        if (const std::string outside = name + std::string(OUTSIDE); std::ranges::count(names, outside) > 0) {
            SceneObject::Create("Border").Add<ArenaBorder>().Set(Vec2(18), name, outside);
        }
        sheet.Add(name);
    }
    sheet.Save();
});

} // namespace
