// Shows a model at its object. All renderers of one model are drawn together, whatever their poses and materials.
//
// A figure leans back so that its face shows under a steep camera, and may turn less than its object does. Both happen
// in drawing only. A renderer below another one (a weapon in a hand) leans and turns with it, and has no shadow.
#pragma once

#include "engine/core/enum.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/models/model_pose.h"

#include <optional>

class ModelRenderer final : public Drawable {
public:
    // GROUND lies on the plane y = 0; FEET stays with the object, as in a preview.
    NESTED_ENUM(ShadowPlace, NONE, GROUND, FEET);

    ~ModelRenderer() override;
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Submit(RenderView& view) override;

    // Null shows nothing.
    const Model* GetModel() const { return model; }
    // Forgets the poses that code has set. An empty id shows nothing.
    void SetModel(std::string_view id);
    // The box in the world around the model at rest.
    Bounds GetBounds() const;

    // What it is drawn with: its own material if it has one, else the shared one.
    const Material& GetMaterial() const;
    // Null when it is drawn plain.
    const std::shared_ptr<Material>& GetSharedMaterial() const { return sharedMaterial; }
    // Also drops its own.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Its own copy of the shared material, made at the first call: flash, tint or dissolve this.
    const std::shared_ptr<Material>& OwnMaterial();
    // Gives its own material the shared one's values again.
    void ResetMaterial();

    // The swing of the model file: `speed` multiplies its rate, and `amount` how far its parts move.
    void SetSwing(float speed, float amount);
    // In cycles. Each renderer starts at a phase of its own, so that a crowd does not march in step.
    void SetSwingPhase(float phase);
    Swing GetSwing() const;

    // The pose that code gives a part, on top of the swing. Throws for an unknown name.
    PartPose& Pose(std::string_view part);
    // Asked for as long as its component lives and is enabled.
    template <class Animator>
    void SetPoseSource(Animator& source) {
        poseSource = &source;
        poseSourceComponent = static_cast<Component*>(&source);
    }
    // Told of each new model, and of the renderer's end, for as long as it lives. False while another one is.
    template <class Animator>
    bool SetModelWatcher(Animator& watcher) {
        if (watcherComponent && watcherComponent != static_cast<Component*>(&watcher)) return false;
        modelWatcher = &watcher;
        watcherComponent = static_cast<Component*>(&watcher);
        return true;
    }
    // From a part's rest position in the model file to this object's space, as the part stands now.
    Mat4 GetPartMatrix(std::string_view part) const;

    bool leans = true;
    std::optional<float> turnLimit; // degrees by which it may turn from facing the viewer
    bool outlined = true;
    float hull = 0;       // world units of extra ink around it
    float halo = 0;       // world units of white around that
    float prominence = 0; // world units by which it is drawn nearer the viewer, so that a crowd cannot hide it
    ShadowPlace shadow = ShadowPlace::GROUND;

private:
    int PartIndex(std::string_view part) const;
    double SwingCycles() const;
    void PlacePosedParts(const Mat4& placement, std::span<Mat4> matrices) const;
    // The poses that code has set, with what the pose source adds to them: all, or those that place the part `only`.
    std::vector<PartPose> AnimatedPoses(int only = -1) const;
    const ModelRenderer& Figure() const;
    void TellWatcher(const Model* shown) const;
    Mat4 Stance(const RenderView& view) const;
    void SubmitShadow(RenderView& view, Vec3 position, float scale) const;

    const Model* model = nullptr;
    std::shared_ptr<Material> sharedMaterial; // null: plain
    std::shared_ptr<Material> ownMaterial;
    std::vector<PartPose> poses; // empty until code sets one
    const PoseSource* poseSource = nullptr;
    Ref<Component> poseSourceComponent;
    ModelWatcher* modelWatcher = nullptr;
    Ref<Component> watcherComponent;
    float swingSpeed = 1;
    float swingAmount = 1;
    double swingOffset = 0;    // cycles at time 0
    bool unscaledTime = false; // keeps moving while the game is paused
};
