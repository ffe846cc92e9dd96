/*
 * Turns an object's model into draw entries. Submit drops what is out of view, asks ModelPass for
 * a span of matrices and has PlacePosedParts fill it, while SubmitShadow adds a blob to
 * ShadowPass. A pose is built from the swing clock, the poses that code has set and, while its
 * component is enabled, a pose source. The turn and lean of Stance come from the topmost renderer
 * above and enter only in Submit, so GetPartMatrix and GetBounds know nothing of them.
 */
#include "engine/render/models/model_renderer.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_mesh.h"
#include "engine/render/models/model_pass.h"
#include "engine/render/models/shadow_pass.h"
#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

REGISTER_COMPONENT(ModelRenderer);

namespace {

constexpr float FACE_PITCH = 30; // degrees from above at which faces look best
constexpr float MAX_LEAN = 20;
constexpr float POSE_REACH = 1.3f;       // how far poses and hulls may take a model beyond its size at rest
constexpr double GOLDEN_STEP = 0.618034; // spreads consecutive numbers evenly round a cycle
constexpr float SHADOW_OPACITY = 0.36f;
constexpr float HOVER_SHADOW_OPACITY = 0.26f;
constexpr float SHADOW_VANISHING_HEIGHT = 20;
constexpr Vec2 SHADOW_SHIFT{0.06f, -0.05f}; // away from the light

const Material PLAIN;

float LargestScale(const SceneObject& object) {
    // Absolute, because a mirrored object has a negative scale, which would make the radii that
    // are built on it negative too.
    const Vec3 scale = glm::abs(object.WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

} // namespace

void ModelRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    if (fields("model", model)) TellWatcher(model);
    fields("material", sharedMaterial);
    // The colour goes into a new copy, so other holders of the shared material keep theirs. This
    // has to come after the material field, whose values it copies.
    if (Color color; fields("color", color)) {
        sharedMaterial = std::make_shared<Material>(GetMaterial());
        sharedMaterial->color = color;
    }
    fields("lean", leans);
    fields("turnLimit", turnLimit);
    fields("outline", outlined);
    fields("hull", hull);
    fields("halo", halo);
    fields("prominence", prominence);
    fields("shadow", shadow);
    fields("swingSpeed", swingSpeed);
    fields("swingAmount", swingAmount);
    fields("unscaledTime", unscaledTime);
}

ModelRenderer::~ModelRenderer() {
    TellWatcher(nullptr);
}

void ModelRenderer::OnCreate() {
    // Ids 1, 2 and 3 start at 0.618, 0.236 and 0.854 of a cycle, so objects made one after another
    // are far out of step.
    if (swingSpeed != 0) swingOffset += Object().Id() * GOLDEN_STEP;
}

void ModelRenderer::SetModel(std::string_view id) {
    model = id.empty() ? nullptr : &Model::Get(id);
    // Poses are stored by part index, which means nothing in another model.
    poses.clear();
    TellWatcher(model);
}

void ModelRenderer::TellWatcher(const Model* shown) const {
    // The raw pointer is followed only while the Ref beside it still finds the component, since
    // the watcher may end before this renderer does.
    if (watcherComponent) modelWatcher->OnModelChanged(shown);
}

Bounds ModelRenderer::GetBounds() const {
    if (!model) return {Object().Position(), Vec3(0)};
    const ModelMesh& mesh = model->Mesh();
    const Mat4 toWorld = Object().WorldMatrix() * ModelToObject(*model);
    Bounds bounds{toWorld * Vec4((mesh.low + mesh.high) / 2.f, 1), Vec3(0)};
    // Each box axis adds its absolute share to each world axis, which encloses all eight corners
    // without visiting them: a box 2 wide and 1 deep, turned 45 degrees about y, becomes 2.12 by
    // 2.12.
    for (int axis = 0; axis < 3; ++axis) bounds.size += glm::abs(Vec3(toWorld[axis])) * (mesh.high - mesh.low)[axis];
    return bounds;
}

const Material& ModelRenderer::GetMaterial() const {
    return ownMaterial ? *ownMaterial : sharedMaterial ? *sharedMaterial : PLAIN;
}

void ModelRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial = std::move(material);
    ownMaterial = nullptr;
}

const std::shared_ptr<Material>& ModelRenderer::OwnMaterial() {
    if (!ownMaterial) ownMaterial = std::make_shared<Material>(GetMaterial());
    return ownMaterial;
}

void ModelRenderer::ResetMaterial() {
    // Writes into the existing material, so that pointers handed out by OwnMaterial stay in use.
    if (ownMaterial) *ownMaterial = sharedMaterial ? *sharedMaterial : PLAIN;
}

void ModelRenderer::SetSwing(float speed, float amount) {
    // The phase is read under the old speed and set again under the new one, so the parts go on
    // from where they stand. At time 100 and rate 1, a change of speed from 1 to 1.005 would
    // otherwise jump half a cycle.
    const float phase = GetSwing().phase;
    swingSpeed = speed;
    swingAmount = amount;
    SetSwingPhase(phase);
}

void ModelRenderer::SetSwingPhase(float phase) {
    // SwingCycles contains the offset, so afterwards it gives `phase` for this moment: offset 0.2
    // and 3.1 cycles run make 3.3, and phase 0.5 moves the offset to -2.6.
    swingOffset += phase - SwingCycles();
}

Swing ModelRenderer::GetSwing() const {
    return {static_cast<float>(glm::fract(SwingCycles())), swingAmount};
}

double ModelRenderer::SwingCycles() const {
    const double now = unscaledTime ? Time::UnscaledNow() : Time::Now();
    return swingOffset + (model ? now * model->rate * swingSpeed : 0);
}

PartPose& ModelRenderer::Pose(std::string_view part) {
    const int index = PartIndex(part);
    // PartIndex has thrown by now if there is no model. For the same model a second resize changes
    // nothing, so references from earlier calls stay good until SetModel clears the poses.
    poses.resize(model->parts.size());
    return poses[index];
}

Mat4 ModelRenderer::GetPartMatrix(std::string_view part) const {
    const int index = PartIndex(part);
    if (!poseSourceComponent || !poseSourceComponent->IsEnabled())
        return PlacePart(*model, Mat4(1), GetSwing(), poses, index);
    return PlacePart(*model, Mat4(1), GetSwing(), AnimatedPoses(index), index);
}

int ModelRenderer::PartIndex(std::string_view part) const {
    const int index = model ? model->FindPart(part) : -1;
    if (index < 0) throw std::out_of_range(Object().Path() + ": its model has no part \"" + std::string(part) + '"');
    return index;
}

void ModelRenderer::PlacePosedParts(const Mat4& placement, std::span<Mat4> matrices) const {
    if (!poseSourceComponent || !poseSourceComponent->IsEnabled())
        return PlaceParts(*model, placement, GetSwing(), poses, matrices);
    PlaceParts(*model, placement, GetSwing(), AnimatedPoses(), matrices);
}

std::vector<PartPose> ModelRenderer::AnimatedPoses(int only) const {
    std::vector<PartPose> animated = poses;
    animated.resize(model->parts.size());
    // The source works on a copy, so what it adds does not pile up in `poses` from one call to the
    // next.
    poseSource->Pose(*model, animated, only);
    return animated;
}

// The topmost renderer at or above this one.
const ModelRenderer& ModelRenderer::Figure() const {
    const SceneObject* parent = Object().Parent();
    const ModelRenderer* above = parent ? parent->FindInParents<ModelRenderer>() : nullptr;
    return above ? above->Figure() : *this;
}

// The turn and the lean about the figure's feet, and the step toward the viewer, that this view adds to the true pose.
Mat4 ModelRenderer::Stance(const RenderView& view) const {
    Quat rotation = Math::NO_ROTATION;
    if (turnLimit) {
        const float fromViewer = Math::Yaw(Object().Forward()) - Math::Yaw(-view.forward);
        // The yaw that remains is the limit times the sine of the angle. With a limit of 40, an
        // object 30 degrees off is drawn 20 off, one at 90 is drawn at 40, and one facing away is
        // drawn facing the viewer, with no jump at 180.
        rotation = Math::AngleAxis(*turnLimit * std::sin(glm::radians(fromViewer)) - fromViewer, Math::UP);
    }
    if (leans) {
        const float pitch = glm::degrees(std::asin(std::clamp(-view.forward.y, -1.f, 1.f)));
        // A camera 40 degrees above gives a lean of 10, and from 50 on it stays at 20. Multiplying
        // from the left leans the figure after its turn, about the viewer's own right axis.
        rotation = Math::AngleAxis(std::clamp(pitch - FACE_PITCH, 0.f, MAX_LEAN), view.right) * rotation;
    }
    const Vec3 feet = Object().DrawPosition();
    Mat4 stance = glm::mat4_cast(rotation);
    // The rotation alone is about the world's origin and would carry the feet away; the difference
    // brings them back.
    stance[3] = Vec4(feet - rotation * feet - view.forward * prominence, 1);
    return stance;
}

void ModelRenderer::Submit(RenderView& view) {
    const Material& material = GetMaterial();
    if (!model || material.dissolve >= 1 || material.color.a <= 0) return;
    const ModelRenderer& figure = Figure();
    const Vec3 position = Object().DrawPosition();
    const float scale = LargestScale(Object()) * model->scale;
    // Comes before the visibility test of the body, since the shadow has its own and may be in
    // view alone.
    if (&figure == this) SubmitShadow(view, position, scale);

    const ModelMesh& mesh = model->Mesh();
    // The radius to the farthest corner that the box could have: low (-1, 0, -1) and high (1, 2,
    // 1) give the length of (1, 2, 1), about 2.45.
    const float reach = (glm::length(glm::max(-mesh.low, mesh.high)) + model->hover) * scale * POSE_REACH;
    // A held model turns about the figure's feet and not its own, so its distance from them widens
    // the sphere.
    if (scale == 0 || !view.Sees(position, reach + glm::distance(position, figure.Object().DrawPosition()))) return;

    Mat4 world = Object().WorldMatrix();
    world[3] = Vec4(position, 1);
    const std::span<Mat4> matrices = view.Pass<ModelPass>().Add(view, *model, material, {outlined, hull, halo, front});
    PlacePosedParts(ModelPass::WorldToView(view) * figure.Stance(view) * world, matrices);
}

void ModelRenderer::SubmitShadow(RenderView& view, Vec3 position, float scale) const {
    if (shadow == ShadowPlace::NONE) return;
    const float height = shadow == ShadowPlace::GROUND ? position.y : 0;
    // At height 5 a ground shadow has three quarters of its radius, and from 20 up it has none and
    // is skipped below. FEET counts as height 0 and keeps its full size.
    const float radius = model->shadow * scale * (1 - Math::Clamp01(height / SHADOW_VANISHING_HEIGHT));
    const Vec3 centre = position - Math::UP * height + (view.right * SHADOW_SHIFT.x + view.up * SHADOW_SHIFT.y) * scale;
    if (radius <= 0 || !view.Sees(centre, radius)) return;
    const Material& material = GetMaterial();
    const float opacity = model->hover > 0 ? HOVER_SHADOW_OPACITY : SHADOW_OPACITY;
    view.Pass<ShadowPass>().Add(view, centre, radius, opacity * material.color.a * (1 - material.dissolve));
}
